#pragma once
// Where the game reaches the rewarded-video service: RewardedAds::Instance().Show(...).
// Until a backend is installed, ads are not supported on this device.

#include <memory>

#include "services/ads/IRewardedAds.h"
#include "services/common/ServiceSlot.h"

namespace services {

class RewardedAds : public LocatorEmplace<RewardedAds, IRewardedAds> {
public:
    static IRewardedAds& Instance();
    // nullptr puts the stand-in back; the previous backend is shut down.
    static void Install(std::unique_ptr<IRewardedAds> service);
    static bool IsInstalled();
};

}  // namespace services
