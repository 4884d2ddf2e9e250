#pragma once
// The rewarded-video ads service as the game calls it: whether ads work on this device,
// listeners, initialisation with the game's identifier, whether a placement has a video ready,
// and showing it. Main thread only; listeners are called on the main thread at the start of a
// later frame. A listener that is a component is skipped once destroyed.

#include <string>

namespace services {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

const char* ShowResultName(ShowResult result);

class IAdsListener {
public:
    virtual ~IAdsListener() = default;
    // A placement has a video ready.
    virtual void OnAdsReady(const std::string& placementId) = 0;
    // The service went wrong; `message` says how.
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placementId) = 0;
    // A video asked for with Show ended: watched to the end, skipped, or failed.
    virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual bool IsSupported() const = 0;
    virtual void AddListener(IAdsListener* listener) = 0;
    virtual void RemoveListener(IAdsListener* listener) = 0;

    // Starts the service; placements report ready through OnAdsReady afterwards.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Plays the placement's video; a placement that is not ready finishes as Failed.
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace services
