// The pause panel: the player's settings (the same list as the menu's settings screen), the restart and the way out; Escape (or Back)
// with nothing else open opens it.

#include "campaign/MissionKeeper.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Input.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/SettingsList.h"
#include "scenes/kit/Kit.h"
#include "ui/campaign_screen/PauseCanvas.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {
// Opens the pause panel on Escape when no layer took the key.
class PauseOnBack : public Component {
public:
    Ref<GameObject> pause;
    void LateUpdate() override {
        const bool back = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::AndroidBack);
        // An open layer on the back stack keeps the key for itself, and a pause panel already
        // shown is not opened again.
        if (back && pause && !PanelMotion::IsShown(pause.get()) && !BackHandler::Top())
            PanelMotion::SetShown(pause.get(), true);
    }
};

// A pause may be the last the game sees of this run: the mission is saved as the panel opens.
class SaveWhenShown : public Component {
public:
    void OnEnable() override { MissionKeeper::SaveNow(); }
};
}  // namespace

void PausePanel(Layers& layers) {
    GameObject* root = nullptr;
    GameObject* body = BottomSheet("Canvas_Pause", Tr("Pause"), kPanelLayer + 5, &root, true);
    const SettingsList settings = BuildSettingsList(body);
    GameObject* row = kit::Row(body, "Buttons", kit::Theme::gap)->gameObject();
    kit::Size(row, -1, kit::Theme::buttonHeight);
    Button* restart = kit::SecondaryButton(row, "Button_Restart", Tr("Restart"));
    Button* exit = kit::SecondaryButton(row, "Button_Exit", Tr("Main menu"));
    kit::Flexible(restart->gameObject(), 1, 0);
    kit::Flexible(exit->gameObject(), 1, 0);

    root->AddComponent<SaveWhenShown>();
    auto* pause = root->AddComponent<PauseCanvas>();  // wakes when first shown
    pause->musicSlider = settings.switches.at("music");
    pause->effectSlider = settings.switches.at("effect");
    pause->showYearRezultSlider = settings.switches.at("showYearRezult");
    const Ref<PauseCanvas> ref = pause;
    // A restart loses the mission's progress and the way out keeps it for Continue: each asks
    // first, saying which.
    const Ref<kit::Popup> askRestart = kit::MakeConfirm(
        root, "Popup_ConfirmRestart", Tr("Restart the mission?"), Tr("This mission's progress will be lost."), Tr("Keep playing"),
        Tr("Restart"), [ref] {
            if (ref) ref->Reload();
        },
        kPopupLayer);
    const Ref<kit::Popup> askExit = kit::MakeConfirm(
        root, "Popup_ConfirmExit", Tr("Leave for the main menu?"), Tr("The mission is kept: Continue it from the main menu."),
        Tr("Keep playing"), Tr("Main menu"), [ref] {
            if (ref) ref->Close();
        },
        kPopupLayer);
    OnTap(restart, [askRestart] {
        if (askRestart) askRestart->Open();
    });
    OnTap(exit, [askExit] {
        if (askExit) askExit->Open();
    });
    layers.pause = root;
    GameObject::Create("PauseKey")->AddComponent<PauseOnBack>()->pause = root;
}

}  // namespace scenes::campaign
