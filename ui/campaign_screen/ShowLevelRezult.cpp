/*
 * Opens the result over the campaign by hiding the other layers and then switching each part on or
 * off. Gems and titles are set for both outcomes, while the chest part runs only after a victory.
 * The chest, its icon and the recap come through callbacks that the scene may leave unset.
 */
#include "ui/campaign_screen/ShowLevelRezult.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "ui/PanelMotion.h"
#include "ui/Toast.h"
#include "engine/core/StaticReset.h"
#include "startup/SceneLoader.h"

ShowLevelRezult* ShowLevelRezult::instance = nullptr;
static const engine::StaticReset resetStatics("ShowLevelRezult", [] { ShowLevelRezult::instance = nullptr; });

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    PanelMotion::SetShown(go.get(), on);
}
}  // namespace

void ShowLevelRezult::ShowRezult(bool victory, int gemCount) {
    for (const auto& layer : canvases) Show(layer, false);
    Toast::Dismiss();  // a gain's line would lie over the result's buttons
    Show(canvas, true);
    // With no gems both gem parts are hidden and their texts stay as they were.
    const bool gems = gemCount > 0;
    Show(gemZone, gems);
    Show(gemSmallReward, gems);
    if (gems) {
        const std::string gain = "+" + engine::i18n::Number(gemCount);
        if (gemText) gemText->text = gain;
        if (gemSmallText) gemSmallText->text = gain;
    }
    Show(victoryTitle, victory);
    Show(defeatTitle, !victory);
    if (recapText) recapText->text = recapOf ? recapOf(victory) : std::string();
    if (!victory) return;
    // An unset callback counts as no chest, and the gem reward then stays as the scene has it.
    const ChestType chest = lastChest ? lastChest() : ChestType::NONE;
    if (chest == ChestType::NONE) return;
    Show(chestReward, true);
    // The chest takes the gem reward's place.
    Show(gemReward, false);
    if (chestIcon && chestIconOf) chestIcon->sprite = chestIconOf(chest);
}

void ShowLevelRezult::Continue() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("MainMenu");
}

void ShowLevelRezult::Reload() {
    if (SceneLoader::instance) SceneLoader::instance->ReloadScene();
}

void ShowLevelRezult::Start() { instance = this; }

void ShowLevelRezult::OnDestroy() {
    if (instance == this) instance = nullptr;
}
