#include "ui/campaign_screen/UpdateResourceUI.h"

#include <cstdlib>
#include <string>

#include "balance/BalanceManager.h"
#include "campaign/GameData.h"
#include "engine/core/GameObject.h"

namespace {
void Animate(int32_t& shown, int32_t stock, const engine::Ref<engine::ui::Text>& label, const char* unit) {
    if (shown == stock) return;
    shown = UpdateResourceUI::Step(shown, stock);
    if (label) label->text = std::to_string(shown) + unit;
}
}  // namespace

int32_t UpdateResourceUI::Step(int32_t shown, int32_t stock) {
    const int64_t step = (static_cast<int64_t>(stock) - shown) / 5;
    return std::llabs(step) >= 2 ? static_cast<int32_t>(shown + step) : stock;
}

void UpdateResourceUI::Awake() {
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
        text_year->text = std::to_string(shownYear_) + "/" + std::to_string(mission ? mission->yearsLimit : 0) + " year";
}

void UpdateResourceUI::Update() {
    // The year cycle writes the year; the counter follows before the frame is drawn.
    if (GameData::currenYear() != shownYear_) UpdateUI();
    Animate(displayGold, GameData::Gold(), text_gold, " gold");
    Animate(displayWood, GameData::Wood(), text_wood, " wood");
    Animate(displayFood, GameData::Food(), text_food, " food");
    Animate(displayIron, GameData::Iron(), text_iron, " iron");
}

UpdateResourceUI* UpdateResourceUI::OnMainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<UpdateResourceUI>() : nullptr;
}
