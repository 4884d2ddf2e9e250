// The menu's overlay screens: the diamond store, the settings, and the frames of the armies
// and boost screens.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "monetization/BuyStoreController.h"
#include "monetization/BuyStoreSlot.h"
#include "monetization/InAppManager.h"
#include "persistence/PersistantSave.h"
#include "persistence/ShowGoogleAuthButton.h"
#include "progression/screens/BoostStore.h"
#include "progression/screens/ImprovementCardList.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/menu/MenuScreenManager.h"
#include "ui/SettingController.h"
#include "ui/PanelMotion.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;

namespace {

GameObject* Overlay(const MenuFrame& frame, const std::string& name) {
    GameObject* screen = kit::Fill(frame.middle, name);
    PanelMotion::Add(screen);
    return screen;
}

GameObject* PackEntry(GameObject* parent) {
    Image* face = kit::Panel(parent, "Pack", kit::PanelStyle::Night);
    GameObject* row = face->gameObject();
    kit::Size(row, -1, 136);
    kit::RowOn(row, kit::Theme::gap, {24, 12, 20, 12})->childAlignment = TextAnchor::MiddleLeft;
    kit::Icon(row, "Icon", "resource-diamonds", 80);
    auto* slot = row->AddComponent<BuyStoreSlot>();
    // Fixed columns, so the counts, their unit and the Buy buttons line up down the list
    // whatever the figures' widths.
    slot->count = kit::Figure(row, "Text_Count", "", kit::Theme::gold);
    kit::Size(slot->count->gameObject(), 128, -1);
    kit::Flexible(slot->count->gameObject(), 0, -1);
    kit::Caption(row, "Text_Unit", "diamonds");
    kit::Spacer(row);
    Button* buy = kit::PrimaryButton(row, "Button_Buy", "");
    kit::Size(buy->gameObject(), 264, -1);
    kit::Flexible(buy->gameObject(), 0, -1);
    slot->price = buy->gameObject()->FindChild("Text")->GetComponent<Text>();
    buy->onClick.AddListener([ref = Ref<BuyStoreSlot>(slot)] {
        if (ref) ref->ClickAction();
    });
    return row;
}

void Store(const MenuFrame& frame, MenuScreenManager* screens) {
    GameObject* screen = Overlay(frame, "StoreScreen");
    screens->storeScreen = screen;
    GameObject* body = ScreenFrame(screen, "Diamonds", &MenuScreenManager::HideStore);
    kit::ColumnOn(body, kit::Theme::gap);
    kit::Caption(body, "Text_Note", "Diamonds buy boosts and open chests at once.");
    GameObject* list = kit::Column(body, "Packs", kit::Theme::gap, {}, true)->gameObject();
    kit::Spacer(body);
    Button* restore = kit::SecondaryButton(body, "Button_Restore", "Restore purchases");
    restore->onClick.AddListener([] {
        if (InAppManager::instance) InAppManager::instance->RestorePurchases();
    });
    auto* store = screen->AddComponent<BuyStoreController>();
    store->content = list;
    store->slot = PackEntry;
}

// A settings switch: shows the setting and changes it through the controller, then saves.
Toggle* SettingSwitch(GameObject* parent, const char* name, const char* label, void (SettingController::*set)(bool)) {
    Toggle* toggle = kit::Switch(parent, name, label);
    toggle->onValueChanged.AddListener([set](bool on) {
        if (!SettingController::controller) return;
        (SettingController::controller->*set)(on);
        Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
    });
    return toggle;
}

// Puts the switches on the settings as they are each time the screen opens (the pause panel of
// a mission may have changed them).
class SettingsLook : public Component {
public:
    Ref<Toggle> music, effect, yearResult;
    void OnEnable() override {
        SettingController* c = SettingController::controller;
        if (!c) return;
        if (music) music->SetIsOnWithoutNotify(c->music());
        if (effect) effect->SetIsOnWithoutNotify(c->effect());
        if (yearResult) yearResult->SetIsOnWithoutNotify(c->showYearRezult());
    }
};

void Settings(const MenuFrame& frame, MenuScreenManager* screens) {
    GameObject::Create("SettingController")->AddComponent<SettingController>();
    GameObject* screen = Overlay(frame, "SettingsScreen");
    screens->settingsScreen = screen;
    GameObject* body = ScreenFrame(screen, "Settings", &MenuScreenManager::HideSettings);
    kit::ColumnOn(body, kit::Theme::gap);
    auto* look = screen->AddComponent<SettingsLook>();
    look->music = SettingSwitch(body, "Switch_Music", "Music", &SettingController::music);
    look->effect = SettingSwitch(body, "Switch_Effects", "Sound effects", &SettingController::effect);
    look->yearResult = SettingSwitch(body, "Switch_YearResult", "Show the result of every year",
                                     &SettingController::showYearRezult);

    // Cloud saving: shown while it is off.
    Image* card = kit::Panel(body, "Panel_SignIn", kit::PanelStyle::Night);
    GameObject* signIn = card->gameObject();
    kit::ColumnOn(signIn, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    kit::Flexible(signIn, 1, 0);
    kit::Heading(signIn, "Text_Title", "Cloud save");
    kit::Body(signIn, "Text", "Sign in to keep your progress in the cloud and carry it to another device.");
    Button* button = kit::PrimaryButton(signIn, "Button_SignIn", "Sign in and save to the cloud");
    auto* auth = screen->AddComponent<ShowGoogleAuthButton>();
    auth->buttonPanel = signIn;
    button->onClick.AddListener([ref = Ref<ShowGoogleAuthButton>(auth)] {
        if (ref) ref->Auth();
    });
    kit::Spacer(body);
}

}  // namespace

void BuildScreens(const MenuFrame& frame, MenuScreenManager* screens) {
    Store(frame, screens);

    GameObject* armies = Overlay(frame, "ArmiesScreen");
    screens->armiesScreen = armies;
    GameObject* armiesBody = ScreenFrame(armies, "Armies", &MenuScreenManager::HideArmies);
    scenes::between::BuildArmiesScreen(armiesBody);
    screens->onShowArmies.AddListener([] {
        if (ImprovementCardList::instance) ImprovementCardList::instance->UpdateUi();
    });

    GameObject* boost = Overlay(frame, "BoostScreen");
    screens->boostScreen = boost;
    GameObject* boostBody = ScreenFrame(boost, "Boosts", &MenuScreenManager::HideBoost);
    scenes::between::BuildBoostScreen(boostBody);
    screens->onHideBoost.AddListener([] {
        if (BoostStore::instance) BoostStore::instance->EmptyCart();
    });

    Settings(frame, screens);
}

}  // namespace scenes::menu
