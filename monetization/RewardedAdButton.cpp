/*
 * Ties a button's lifetime and presses to the ads manager. Registration does nothing without a
 * manager instance, so the manager must wake first; a press without one logs an error and shows no
 * video.
 */
#include "monetization/RewardedAdButton.h"

#include "engine/core/Debug.h"
#include "monetization/MonetizationManager.h"

void RewardedAdButton::Awake() { MonetizationManager::RegisterButton(gameObject()); }

void RewardedAdButton::OnDestroy() { MonetizationManager::UnregisterButton(gameObject()); }

void RewardedAdButton::ClickAction() { ShowVideo(); }

bool RewardedAdButton::ShowVideo() {
    if (!MonetizationManager::instance) {
        engine::Debug::LogError("[MonetizationManager] instance not set!!!");
        return false;
    }
    return MonetizationManager::instance->ShowRewardedVideo(this);
}
