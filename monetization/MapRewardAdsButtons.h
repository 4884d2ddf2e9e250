#pragma once
// The mission's ad button: a watched video adds the resources of inMapReward to the running
// mission's stocks (gold, wood, iron, food; entries of another kind are skipped).

#include <vector>

#include "balance/Cost.h"
#include "monetization/RewardedAdButton.h"

class MapRewardAdsButtons : public RewardedAdButton {
public:
    std::vector<cost> inMapReward;
    void AddReward() override;
};
