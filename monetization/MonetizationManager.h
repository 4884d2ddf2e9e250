#pragma once
// The rewarded videos of the whole run. It starts the ads service, shows the ad button of the
// screen now shown exactly when a video is ready, plays a video for a button and rewards that
// button only when the video was watched to the end: one reward per finished video, none for
// a skipped or failed one. Every step goes to analytics ("Kovad_..." events).
//
// Ad buttons register their own object in rewardedAdButton when they wake; with several in one
// scene the last one to wake is shown and hidden. A second video asked for while one plays
// takes the reward slot over.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "startup/AdPlacements.h"
#include "services/ads/IRewardedAds.h"

class IRewardedVideo;

class MonetizationManager : public engine::Component, public services::IAdsListener {
public:
    static inline MonetizationManager* instance = nullptr;

    std::string gameId;  // set by the scene from the game's settings
    // The placement (ad slot) of every video; the services are started with it.
    static constexpr const char* kRewardedVideoPlacement = AdPlacements::kRewardedVideo;
    std::string rewardedVideoPlacementId = kRewardedVideoPlacement;
    bool testMode = false;
    int rewardValue = 2;
    engine::Ref<engine::GameObject> rewardedAdButton;

    // The handler of the video playing, or none.
    IRewardedVideo* rewardHandler() const;

    // Plays a video for `reward`; false, with nothing shown, when none is ready.
    bool ShowRewardedVideo(IRewardedVideo* reward);
    // Shows the registered ad button exactly when a video is ready.
    void CheckIsAdAwable();

    // The longest analytics text of an ads error.
    static constexpr size_t kErrorMessageLength = 95;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placementId) override;
    void OnAdsDidFinish(const std::string& placementId, services::ShowResult result) override;

    // Registration of an ad button's object: the latest one wins; clearing takes only its own.
    static void RegisterButton(engine::GameObject* button);
    static void UnregisterButton(engine::GameObject* button);

private:
    void SetRewardHandler(IRewardedVideo* reward);
    IRewardedVideo* handler_ = nullptr;
    std::weak_ptr<void> handlerLife_;  // set when the handler is a component
    bool handlerTracked_ = false;
};
