/*
 * Ties a rewarded video to one chest: SetData keeps a handle, which AddReward resolves to a chest
 * afterwards.
 */
#include "monetization/ChestTimeSubtractAdsButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "progression/play/ChestManager.h"

void ChestTimeSubtractAdsButton::SetData(const ChestData& data) { chestData = ChestHandle::Of(data); }

// ShowVideo's result becomes the active state, so true keeps the button shown.
void ChestTimeSubtractAdsButton::ClickAction() { gameObject()->SetActive(ShowVideo()); }

void ChestTimeSubtractAdsButton::AddReward() {
    // Without a manager the reward is logged and dropped, not kept for later.
    if (!ChestManager::instance) {
        engine::Debug::LogError("[ChestTimeSubtractAdsButton] ChestManager not set!!!");
        return;
    }
    // A chest opened meanwhile is gone: nothing to take time off.
    ChestManager::instance->SubstractOpenChestTime(ChestManager::instance->Find(chestData), kMinutes);
}
