#pragma once
// The ad slots the services are started with. The start-up names them here rather than asking
// the monetization code, which sits above it and shows videos in these slots.

namespace AdPlacements {

// The one placement of every rewarded video.
inline constexpr const char* kRewardedVideo = "rewardedVideo";

}  // namespace AdPlacements
