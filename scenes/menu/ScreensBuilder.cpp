// The menu's overlay screens: the diamond store, the settings, and the frames of the armies
// and boost screens.

#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetization/BuyStoreController.h"
#include "monetization/BuyStoreSlot.h"
#include "monetization/InAppManager.h"
#include "persistence/ShowGoogleAuthButton.h"
#include "progression/screens/BoostStore.h"
#include "progression/screens/ImprovementCardList.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"
#include "scenes/SettingsList.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/menu/MenuScreenManager.h"
#include "ui/SettingController.h"
#include "ui/PanelMotion.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {

// Every overlay is a child of the middle area, so the bars stay visible and usable around it.
// Screens are siblings there, and a later one draws over an earlier one.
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
    kit::Size(slot->count->gameObject(), 168, -1);  // "2500" whole at the largest text size
    kit::Flexible(slot->count->gameObject(), 0, -1);
    // The unit takes the room between the count and the button, and a longer word of another
    // language sets itself smaller rather than running under the button.
    slot->unit = kit::Caption(row, "Text_Unit", "");
    slot->unit->wrap = false;
    slot->unit->overflow = Text::Overflow::Shrink;
    kit::Size(slot->unit->gameObject(), 0, -1);
    kit::Flexible(slot->unit->gameObject(), 1, -1);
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
    GameObject* body = ScreenFrame(screen, Tr("Diamonds"), &MenuScreenManager::HideStore);
    kit::ColumnOn(body, kit::Theme::gap);
    kit::Caption(body, "Text_Note", Tr("Diamonds buy boosts and open chests at once."));
    GameObject* list = kit::Column(body, "Packs", kit::Theme::gap, {}, true)->gameObject();
    kit::Spacer(body);
    Button* restore = kit::SecondaryButton(body, "Button_Restore", Tr("Restore purchases"));
    restore->onClick.AddListener([] {
        if (InAppManager::instance) InAppManager::instance->RestorePurchases();
    });
    auto* store = screen->AddComponent<BuyStoreController>();
    store->content = list;
    store->slot = PackEntry;
}

// The cloud card's signed-in line stands where the sign-in was, once that hides itself.
class CloudLook : public Component {
public:
    Ref<GameObject> signIn, signedIn;
    void LateUpdate() override {
        if (signIn && signedIn) signedIn->SetActive(!signIn->activeSelf());
    }
};

void Settings(const MenuFrame& frame, MenuScreenManager* screens) {
    GameObject::Create("SettingController")->AddComponent<SettingController>();
    GameObject* screen = Overlay(frame, "SettingsScreen");
    screens->settingsScreen = screen;
    GameObject* frameBody = ScreenFrame(screen, Tr("Settings"), &MenuScreenManager::HideSettings);
    kit::ColumnOn(frameBody, kit::Theme::gap);
    // At the largest text size the rows outgrow a phone's screen: they scroll.
    GameObject* body = ScrollingColumn(frameBody, "Scroll_Settings");
    BuildSettingsList(body);

    // Cloud saving: the sign-in while it is off, and a line saying so once it is on (the
    // sign-in's panel hides itself then).
    Image* card = kit::Panel(body, "Panel_Cloud", kit::PanelStyle::Night);
    GameObject* cloud = card->gameObject();
    kit::ColumnOn(cloud, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    kit::Flexible(cloud, 1, 0);
    kit::Heading(cloud, "Text_Title", Tr("Cloud save"));
    GameObject* signIn = kit::Column(cloud, "Panel_SignIn", kit::Theme::gap)->gameObject();
    kit::Flexible(signIn, 1, 0);
    kit::Body(signIn, "Text", Tr("Sign in to keep your progress in the cloud and carry it to another device."));
    Button* button = kit::PrimaryButton(signIn, "Button_SignIn", Tr("Sign in and save to the cloud"));
    Text* signedIn = kit::Body(cloud, "Text_SignedIn", Tr("Signed in: your progress is saved to the cloud."), kit::Theme::good);
    auto* auth = screen->AddComponent<ShowGoogleAuthButton>();
    auth->buttonPanel = signIn;
    auto* cloudLook = screen->AddComponent<CloudLook>();
    cloudLook->signIn = signIn;
    cloudLook->signedIn = signedIn->gameObject();
    button->onClick.AddListener([ref = Ref<ShowGoogleAuthButton>(auth)] {
        if (ref) ref->Auth();
    });

    BuildSaveTransfer(body);

    // The About screen opens from an info button beside the close button.
    GameObject* about = BuildAbout(screen);
    Button* aboutButton = kit::IconButton(screen->FindChild("Panel/Head"), "Button_About", "ui-info", 56);
    aboutButton->gameObject()->SetSiblingIndex(1);
    aboutButton->onClick.AddListener([ref = Ref<GameObject>(about)] {
        if (ref) PanelMotion::SetShown(ref.get(), true);
    });
}

}  // namespace

void BuildScreens(const MenuFrame& frame, MenuScreenManager* screens) {
    Store(frame, screens);

    GameObject* armies = Overlay(frame, "ArmiesScreen");
    screens->armiesScreen = armies;
    GameObject* armiesBody = ScreenFrame(armies, Tr("Armies"), &MenuScreenManager::HideArmies);
    scenes::between::BuildArmiesScreen(armiesBody);
    screens->onShowArmies.AddListener([] {
        if (ImprovementCardList::instance) ImprovementCardList::instance->UpdateUi();
    });

    GameObject* boost = Overlay(frame, "BoostScreen");
    screens->boostScreen = boost;
    GameObject* boostBody = ScreenFrame(boost, Tr("Boosts"), &MenuScreenManager::HideBoost);
    scenes::between::BuildBoostScreen(boostBody);
    screens->onHideBoost.AddListener([] {
        if (BoostStore::instance) BoostStore::instance->EmptyCart();
    });

    Settings(frame, screens);
}

}  // namespace scenes::menu
