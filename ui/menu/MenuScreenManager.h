#pragma once
// The main menu's screens: the mission map underneath, and the store, armies, boost and
// settings screens over it, one at a time. The tab bar (store, map, armies, boost) highlights
// the open screen's tab through each tab button's first child; settings has its own button and
// no tab, so with it open no tab is highlighted.
//
// Two screens are filled by their own owners: `onShowArmies` runs after the armies screen
// shows (the card list refreshes there) and `onHideBoost` before the boost screen is put away
// (the boost store rebuilds its rows).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

class MenuScreenManager : public engine::Component {
public:
    enum class MenuButtons : int { STORE = 0, MAP = 1, ARMIES = 2, BOOST = 3, SETTINGS = 4 };

    static MenuScreenManager* instance;

    engine::Ref<engine::GameObject> storeScreen, armiesScreen, boostScreen, settingsScreen;
    engine::Ref<engine::GameObject> storeButton, mapButton, armiesButton, boostButton;
    std::vector<engine::Ref<engine::GameObject>> activeScreens;

    engine::SceneEvent<> onShowArmies;
    engine::SceneEvent<> onHideBoost;

    void ShowMap();
    void ShowStore();
    void HideStore();
    void ShowArmies();
    void HideArmies();
    void ShowBoost();
    void HideBoost();
    void ShowSettings();
    void HideSettings();
    void SetActiveButtons(MenuButtons button);
    void HideAllScreens();

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const engine::Ref<engine::GameObject>& screen);
    void Hide(const engine::Ref<engine::GameObject>& screen);
};
