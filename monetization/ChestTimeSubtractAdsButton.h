#pragma once
// The ad button of the open-chest-now popup: a watched video takes 60 minutes off the shown
// chest's opening time (the chest manager also refreshes the chest list and closes the
// popup). Pressed while no video is ready, it hides itself.

#include <cstdint>

#include "engine/core/Object.h"
#include "monetization/RewardedAdButton.h"

struct ChestData;

namespace engine::ui {
class Text;
}

class ChestTimeSubtractAdsButton : public RewardedAdButton {
public:
    static constexpr int32_t kMinutes = 60;

    ChestData* chestData = nullptr;           // the chest the popup shows, in the player's list
    engine::Ref<engine::ui::Text> timeText;  // shown by the popup; the button does not write it

    void SetData(ChestData* data);
    void ClickAction() override;
    void AddReward() override;
};
