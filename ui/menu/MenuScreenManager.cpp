/*
 * Switches between the overlay screens by hiding all of them and then showing one, so after Show
 * activeScreens holds just that screen. The public show and hide methods add the tab highlight to
 * this, and closing a screen hands the highlight back to the map tab.
 */
#include "ui/menu/MenuScreenManager.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"
#include "ui/PanelMotion.h"

MenuScreenManager* MenuScreenManager::instance = nullptr;
static const engine::StaticReset resetStatics("MenuScreenManager", [] { MenuScreenManager::instance = nullptr; });

void MenuScreenManager::Awake() {
    // The first manager to wake keeps the pointer. A later one still resets its own screens and
    // tabs, and OnDestroy clears the pointer just for the manager that holds it.
    if (!instance) instance = this;
    HideAllScreens();
    SetActiveButtons(MenuButtons::MAP);
}

void MenuScreenManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuScreenManager::Show(const engine::Ref<engine::GameObject>& screen) {
    // Hiding comes first because HideAllScreens covers this screen too; the other way round it
    // would hide what was just shown. A null screen leaves the others hidden, and the map is what
    // remains.
    HideAllScreens();
    if (!screen) return;
    PanelMotion::SetShown(screen.get(), true);
    activeScreens.push_back(screen);
}

void MenuScreenManager::Hide(const engine::Ref<engine::GameObject>& screen) {
    PanelMotion::SetShown(screen.get(), false);
    // Erasing a screen that is not in the list changes nothing, so a hide without a matching show
    // leaves the list as it was.
    activeScreens.erase(std::remove(activeScreens.begin(), activeScreens.end(), screen), activeScreens.end());
}

void MenuScreenManager::ShowMap() {
    HideAllScreens();
    SetActiveButtons(MenuButtons::MAP);
}

void MenuScreenManager::ShowStore() {
    Show(storeScreen);
    SetActiveButtons(MenuButtons::STORE);
}

void MenuScreenManager::ShowArmies() {
    Show(armiesScreen);
    onShowArmies.Invoke();
    SetActiveButtons(MenuButtons::ARMIES);
}

void MenuScreenManager::ShowBoost() {
    Show(boostScreen);
    SetActiveButtons(MenuButtons::BOOST);
}

void MenuScreenManager::ShowSettings() {
    Show(settingsScreen);
    SetActiveButtons(MenuButtons::SETTINGS);
}

void MenuScreenManager::HideStore() {
    Hide(storeScreen);
    SetActiveButtons(MenuButtons::MAP);
}

void MenuScreenManager::HideArmies() {
    Hide(armiesScreen);
    SetActiveButtons(MenuButtons::MAP);
}

void MenuScreenManager::HideBoost() {
    PanelMotion::SetShown(boostScreen.get(), false);
    onHideBoost.Invoke();
    Hide(boostScreen);
    SetActiveButtons(MenuButtons::MAP);
}

void MenuScreenManager::HideSettings() {
    Hide(settingsScreen);
    SetActiveButtons(MenuButtons::MAP);
}

// Every overlay screen, not only those opened since: a screen the scene left open must not
// stay under another.
void MenuScreenManager::HideAllScreens() {
    for (auto& screen : activeScreens)
        PanelMotion::SetShown(screen.get(), false);
    activeScreens.clear();
    for (auto* screen : {&storeScreen, &armiesScreen, &boostScreen, &settingsScreen})
        PanelMotion::SetShown(screen->get(), false);
}

void MenuScreenManager::SetActiveButtons(MenuButtons button) {
    // The order must match the values of MenuButtons, since the value is used as the index: BOOST
    // is 3 and picks boostButton. SETTINGS is 4, one past the end, and the bound on the index
    // below keeps it from being read.
    const engine::Ref<engine::GameObject>* tabs[] = {&storeButton, &mapButton, &armiesButton, &boostButton};
    for (auto* tab : tabs) {
        if (*tab && (*tab)->childCount() > 0) (*tab)->GetChild(0)->SetActive(false);
    }
    const int index = static_cast<int>(button);
    if (index < 4 && *tabs[index] && (*tabs[index])->childCount() > 0) (*tabs[index])->GetChild(0)->SetActive(true);
}
