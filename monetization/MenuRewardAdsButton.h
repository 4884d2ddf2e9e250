#pragma once
// The main menu's ad button: a watched video adds the manager's rewardValue diamonds.

#include "monetization/RewardedAdButton.h"

class PlayerDataSO;

class MenuRewardAdsButton : public RewardedAdButton {
public:
    PlayerDataSO* playerDataSO = nullptr;  // the shared player data when unset
    void AddReward() override;
};
