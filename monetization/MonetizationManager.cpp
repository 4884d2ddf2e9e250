/*
 * Carries the reward slot from a request to its payout. ShowRewardedVideo stores the caller as
 * handler and starts the video; the ads service reports back through OnAdsDidFinish, which pays
 * that handler on a finished result and then empties the slot. The registered button learns of
 * readiness in two ways: by a check when a scene load is announced and by OnAdsReady when a video
 * arrives later.
 */
#include "monetization/MonetizationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Utf8.h"
#include "monetization/IRewardedVideo.h"
#include "services/ads/RewardedAds.h"
#include "services/analytics/Analytics.h"
#include "startup/SceneLoader.h"

namespace {
services::IRewardedAds& Ads() { return services::RewardedAds::Instance(); }
void Event(const char* name) { services::Analytics::Instance().LogEvent(name); }
}  // namespace

static const engine::StaticReset resetStatics("MonetizationManager", [] { MonetizationManager::instance = nullptr; });

void MonetizationManager::Awake() {
    instance = this;
    // Removed before it is added, so that a repeated Awake leaves one subscription and not two.
    SceneLoader::E_LoadScene.Remove(this, &MonetizationManager::CheckIsAdAwable);
    SceneLoader::E_LoadScene.Add(this, &MonetizationManager::CheckIsAdAwable);
    testMode = false;
}

void MonetizationManager::Start() {
    if (!Ads().IsSupported()) return;  // no ads in this run
    // Listening starts before Initialize, so a callback raised during initialization is not
    // missed.
    Ads().AddListener(this);
    Ads().Initialize(gameId, testMode);
}

void MonetizationManager::OnDestroy() {
    Ads().RemoveListener(this);
    SceneLoader::E_LoadScene.Remove(this, &MonetizationManager::CheckIsAdAwable);
    if (instance == this) instance = nullptr;
}

void MonetizationManager::RegisterButton(engine::GameObject* button) {
    if (instance) instance->rewardedAdButton = button;
}

void MonetizationManager::UnregisterButton(engine::GameObject* button) {
    // Buttons of two scenes can overlap: when B wakes before A is destroyed, A's late call finds B
    // registered and leaves it alone.
    if (instance && instance->rewardedAdButton.get() == button) instance->rewardedAdButton = nullptr;
}

IRewardedVideo* MonetizationManager::rewardHandler() const {
    // A tracked handler whose object has died counts as none, so the raw pointer is not followed
    // after its button was destroyed during the video.
    if (handlerTracked_ && handlerLife_.expired()) return nullptr;
    return handler_;
}

void MonetizationManager::SetRewardHandler(IRewardedVideo* reward) {
    handler_ = reward;
    // Only a handler that is also an engine object has a life token to watch. Any other handler is
    // untracked and must outlive its video. Null resets all three fields, which is how the slot is
    // emptied.
    auto* object = dynamic_cast<engine::Object*>(reward);
    handlerTracked_ = object != nullptr;
    handlerLife_ = object ? object->lifeToken() : std::weak_ptr<void>{};
}

void MonetizationManager::CheckIsAdAwable() {
    if (rewardedAdButton) rewardedAdButton->SetActive(Ads().IsReady(rewardedVideoPlacementId));
}

bool MonetizationManager::ShowRewardedVideo(IRewardedVideo* reward) {
    if (!Ads().IsReady(rewardedVideoPlacementId)) {
        Event("Kovad_notReadyShowAd");
        engine::Debug::Log("Rewarded video is not ready at the moment! Please try again later!");
        return false;
    }
    // Stored before Show, so the handler is in place even if the service reports a result from
    // within that call.
    SetRewardHandler(reward);
    Ads().Show(rewardedVideoPlacementId);
    Event("Kovad_showAd");
    return true;
}

void MonetizationManager::OnAdsReady(const std::string& placementId) {
    if (placementId == rewardedVideoPlacementId && rewardedAdButton) rewardedAdButton->SetActive(true);
}

void MonetizationManager::OnAdsDidError(const std::string& message) {
    engine::Debug::LogError(message);
    // Cut on a character boundary, so a long Cyrillic message stays valid UTF-8.
    const size_t cut = engine::ui::utf8::ByteOffset(message, kErrorMessageLength);
    services::Analytics::Instance().LogEvent("Kovad_Error", "errorMessage", message.substr(0, cut));
}

void MonetizationManager::OnAdsDidStart(const std::string& /*placementId*/) {}

void MonetizationManager::OnAdsDidFinish(const std::string& /*placementId*/, services::ShowResult result) {
    switch (result) {
        case services::ShowResult::Failed:
            engine::Debug::LogWarning("The ad did not finish due to an error.");
            Event("Kovad_failed");
            break;
        case services::ShowResult::Skipped:
            Event("Kovad_skipped");
            break;
        case services::ShowResult::Finished:
            if (IRewardedVideo* reward = rewardHandler()) {
                SetRewardHandler(nullptr);  // before the reward: a video pays once
                reward->AddReward();
            }
            Event("Kovad_add_reward");
            break;
    }
    // Reached after a skipped or failed video too, so no handler stays behind for a later finish
    // to pay.
    SetRewardHandler(nullptr);
}
