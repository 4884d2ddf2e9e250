/*
 * Adds a watched video's diamonds to the player data in memory, then starts the local save, whose
 * completion shows the notice, and then asks for the cloud upload.
 */
#include "monetization/MenuRewardAdsButton.h"

#include "engine/i18n/Tr.h"
#include "monetization/MonetizationManager.h"
#include "progression/cards/ProgressSave.h"
#include "progression/records/PlayerDataSO.h"
#include "ui/Toast.h"
#include <string>

void MenuRewardAdsButton::AddReward() {
    PlayerDataSO& data = playerDataSO ? *playerDataSO : PlayerDataSO::Shared();
    // With no manager alive the reward is 2, so 10 diamonds become 12.
    const int reward = MonetizationManager::instance ? MonetizationManager::instance->rewardValue : 2;
    data.diamonds(data.diamonds() + reward);
    // The video's diamonds are saved before the notice shows them.
    progression::SaveLocal([reward](bool) { Toast::Show(engine::i18n::TrN("+{n} diamond", "+{n} diamonds", reward)); });
    progression::UploadToCloud();
}
