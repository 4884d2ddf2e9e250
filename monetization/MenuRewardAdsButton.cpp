#include "monetization/MenuRewardAdsButton.h"

#include "monetization/MonetizationManager.h"
#include "progression/PlayerDataSO.h"
#include "progression/ProgressSave.h"

void MenuRewardAdsButton::AddReward() {
    PlayerDataSO& data = playerDataSO ? *playerDataSO : PlayerDataSO::Shared();
    const int reward = MonetizationManager::instance ? MonetizationManager::instance->rewardValue : 2;
    data.diamonds(data.diamonds() + reward);
    // The video's diamonds are saved before the balance shows them.
    progression::SaveLocal();
    progression::UploadToCloud();
}
