#pragma once
// Something that can be rewarded for a rewarded video watched to the end.

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual void AddReward() = 0;
};
