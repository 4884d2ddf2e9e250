// The settings' card that moves progress between devices: export and import of the save, the
// line that tells how it went, and the question an import asks before it replaces anything.
//
//   Panel_Transfer
//     Text_Title, Text
//     Buttons / Button_Export, Button_Import
//     Text_Status
//     Panel_ConfirmImport / Text, Buttons / Button_Cancel, Button_Replace

#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "startup/SceneLoader.h"
#include "ui/SaveTransferPanel.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {

Button* Half(Button* button) {
    kit::Flexible(button->gameObject(), 1, 0);
    return button;
}

}  // namespace

void BuildSaveTransfer(GameObject* parent) {
    Image* card = kit::Panel(parent, "Panel_Transfer", kit::PanelStyle::Night);
    GameObject* body = card->gameObject();
    kit::ColumnOn(body, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    kit::Flexible(body, 1, 0);
    kit::Heading(body, "Text_Title", Tr("Move your progress"));
    kit::Body(body, "Text", Tr("Export your save as a file, or import one exported on another device."));
    GameObject* buttons = kit::Row(body, "Buttons", kit::Theme::gap)->gameObject();
    kit::Size(buttons, -1, kit::Theme::buttonHeight);
    Button* exportButton = Half(kit::SecondaryButton(buttons, "Button_Export", Tr("Export save")));
    Button* importButton = Half(kit::SecondaryButton(buttons, "Button_Import", Tr("Import save")));
    Text* status = kit::Caption(body, "Text_Status", "");

    GameObject* confirm = kit::Column(body, "Panel_ConfirmImport", kit::Theme::gap)->gameObject();
    kit::Flexible(confirm, 1, 0);
    Text* question = kit::Body(confirm, "Text", "", kit::Theme::gold);
    GameObject* answers = kit::Row(confirm, "Buttons", kit::Theme::gap)->gameObject();
    kit::Size(answers, -1, kit::Theme::buttonHeight);
    Button* cancel = Half(kit::SecondaryButton(answers, "Button_Cancel", Tr("Cancel")));
    Button* replace = Half(kit::PrimaryButton(answers, "Button_Replace", Tr("Replace my progress")));

    auto* panel = body->AddComponent<SaveTransferPanel>();
    panel->status = status;
    panel->confirm = confirm;
    panel->confirmText = question;
    confirm->SetActive(false);
    const Ref<SaveTransferPanel> ref = panel;
    exportButton->onClick.AddListener([ref] { if (ref) ref->Export(); });
    importButton->onClick.AddListener([ref] { if (ref) ref->Import(); });
    cancel->onClick.AddListener([ref] { if (ref) ref->Cancel(); });
    replace->onClick.AddListener([ref] { if (ref) ref->Confirm(); });
    // The game opens again on the imported progress, where a start would open it.
    panel->onImported = [] {
        if (!SceneLoader::instance) return;
        SceneLoader::instance->LoadScene(PlayerDataSO::Shared().tutorialComplete ? "MainMenu" : "Map_Tutorial");
    };
}

}  // namespace scenes::menu
