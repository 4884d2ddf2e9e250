#pragma once
// The opened chest, then its rewards one background tap at a time: the diamonds when any were
// won, then each card received in order (in the reward popup), and a last tap closes every
// popup.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/records/CardData.h"
#include "progression/records/ChestData.h"
#include "ui/ShowPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class OpenChestPopup : public engine::Component, public ShowPopup::OpenChestContent {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> name;
    int32_t stateId = 0;
    std::vector<CardData> addCardDatas;
    int32_t diamonds = -1;
    int32_t currentCardIndex = 0;

    // Shows the popup over the tint and fills it (Init).
    void Show(ChestType chestType, const std::vector<CardData>& cards, int32_t diamondsWon) override;
    void Hide();
    void Init(ChestType chestType, const std::vector<CardData>& cards, int32_t diamondsWon);
    void TapActions();
    void ShowCards();

    void OnDestroy() override;
};
