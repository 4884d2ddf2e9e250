#pragma once
// What the three ad buttons share: each registers its own object with the ads manager when it
// wakes (so the manager shows it exactly when a video is ready) and takes the registration
// back when it is destroyed while still registered. The press handler asks for a video for
// this button; the reward comes through AddReward when the video was watched to the end.

#include "engine/core/Component.h"
#include "monetization/IRewardedVideo.h"

class RewardedAdButton : public engine::Component, public IRewardedVideo {
public:
    // The button's press handler.
    virtual void ClickAction();

    void Awake() override;
    void OnDestroy() override;

protected:
    // Asks the manager for a video for this button; false when none was ready.
    bool ShowVideo();
};
