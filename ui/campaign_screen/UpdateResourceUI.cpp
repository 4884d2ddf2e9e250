/*
 * Moves four displayed figures toward the stocks in GameData and rewrites a label only when its
 * figure changes. Update polls both the year and the stocks each frame, so code that changes
 * GameData does not have to notify the bar. Awake must set the starting figures before the first
 * Update.
 */
#include "ui/campaign_screen/UpdateResourceUI.h"

#include <cstdlib>
#include <string>

#include "balance/BalanceManager.h"
#include "campaign/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"

namespace {
using engine::i18n::Mark;
using engine::i18n::Number;
using engine::i18n::Tr;

// `text` is the stock's figure with its name, "{n} gold".
void Animate(int32_t& shown, int32_t stock, const engine::Ref<engine::ui::Text>& label, const char* text) {
    if (shown == stock) return;
    shown = UpdateResourceUI::Step(shown, stock);
    if (label) label->text = Tr(text, {{"n", Number(shown)}});
}
}  // namespace

int32_t UpdateResourceUI::Step(int32_t shown, int32_t stock) {
    // The subtraction is done in 64 bits, so values far apart do not overflow, and the division
    // cuts toward zero. From 0 to 100 the step is 20; a gap of 9 or -9 gives 1 or -1, and the
    // stock itself is returned, as steps that shrink to 0 would never close the gap.
    const int64_t step = (static_cast<int64_t>(stock) - shown) / 5;
    return std::llabs(step) >= 2 ? static_cast<int32_t>(shown + step) : stock;
}

void UpdateResourceUI::Awake() {
    // With a stock of 50 this starts at 49; the first Step snaps to 50 and the label gets its
    // text.
    displayGold = GameData::Gold() - 1;
    displayWood = GameData::Wood() - 1;
    displayFood = GameData::Food() - 1;
    displayIron = GameData::Iron() - 1;
}

void UpdateResourceUI::Start() { UpdateUI(); }

void UpdateResourceUI::UpdateUI() {
    shownYear_ = GameData::currenYear();
    const Mission* mission = BalanceManager::GetMissionConfig();
    if (text_year)
        text_year->text = Tr("{year}/{limit} year", {{"year", Number(shownYear_)}, {"limit", Number(mission ? mission->yearsLimit : 0)}});
}

void UpdateResourceUI::Update() {
    // The year cycle writes the year; the counter follows before the frame is drawn.
    if (GameData::currenYear() != shownYear_) UpdateUI();
    Animate(displayGold, GameData::Gold(), text_gold, Mark("{n} gold"));
    Animate(displayWood, GameData::Wood(), text_wood, Mark("{n} wood"));
    Animate(displayFood, GameData::Food(), text_food, Mark("{n} food"));
    Animate(displayIron, GameData::Iron(), text_iron, Mark("{n} iron"));
}

UpdateResourceUI* UpdateResourceUI::OnMainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<UpdateResourceUI>() : nullptr;
}
