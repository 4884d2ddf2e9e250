#include "monetization/ChestTimeSubtractAdsButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "progression/ChestManager.h"

void ChestTimeSubtractAdsButton::SetData(ChestData* data) { chestData = data; }

void ChestTimeSubtractAdsButton::ClickAction() { gameObject()->SetActive(ShowVideo()); }

void ChestTimeSubtractAdsButton::AddReward() {
    if (!ChestManager::instance) {
        engine::Debug::LogError("[ChestTimeSubtractAdsButton] ChestManager not set!!!");
        return;
    }
    ChestManager::instance->SubstractOpenChestTime(chestData, kMinutes);
}
