#include "monetization/MenuRewardAdsButton.h"

#include "monetization/MonetizationManager.h"
#include "progression/records/PlayerDataSO.h"

void MenuRewardAdsButton::AddReward() {
    PlayerDataSO& data = playerDataSO ? *playerDataSO : PlayerDataSO::Shared();
    const int reward = MonetizationManager::instance ? MonetizationManager::instance->rewardValue : 2;
    data.diamonds(data.diamonds() + reward);
}
