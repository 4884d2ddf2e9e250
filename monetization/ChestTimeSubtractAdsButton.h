#pragma once
// The ad button of the open-chest-now popup: a watched video takes 60 minutes off the shown
// chest's opening time (the chest manager also refreshes the chest list and closes the
// popup). Pressed while no video is ready, it hides itself.

#include <cstdint>

#include "engine/core/Object.h"
#include "monetization/RewardedAdButton.h"
#include "progression/records/ChestData.h"

namespace engine::ui {
class Text;
}

class ChestTimeSubtractAdsButton : public RewardedAdButton {
public:
    static constexpr int32_t kMinutes = 60;

    // The chest the popup shows, looked up again when the reward comes: the player's list may
    // have grown (and moved) while the video played.
    ChestHandle chestData;
    engine::Ref<engine::ui::Text> timeText;  // shown by the popup; the button does not write it

    void SetData(const ChestData& data);
    void ClickAction() override;
    void AddReward() override;
};
