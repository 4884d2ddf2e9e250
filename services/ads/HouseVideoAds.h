#pragma once
// The desktop rewarded-video backend: instead of an ad network, a house video (HouseVideoScreen)
// fills the settings' ad placements. It is ready once initialised with a game identifier (the
// settings' adsGameId, when one is set, must match), and ready again as soon as a video ends.

#include <memory>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "services/ads/HouseVideoScreen.h"
#include "services/ads/IRewardedAds.h"
#include "services/common/ListenerSet.h"
#include "services/common/ServiceSettings.h"

namespace services {

struct HouseVideoOptions {
    float seconds = 5;
    int sortingOrder = 30000;  // above every screen and popup of the game
};

class HouseVideoAds final : public IRewardedAds {
public:
    explicit HouseVideoAds(const ServiceSettings& settings, HouseVideoOptions options = {});
    // Closes a video still showing without reporting it.
    ~HouseVideoAds() override;

    bool IsSupported() const override { return true; }
    void AddListener(IAdsListener* listener) override { listeners_.Add(listener); }
    void RemoveListener(IAdsListener* listener) override { listeners_.Remove(listener); }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placementId) const override;
    bool testMode() const { return testMode_; }
    void Show(const std::string& placementId) override;

    // The video on screen, or nullptr.
    HouseVideoScreen* screen() const { return screen_.get(); }

private:
    template <class F>
    void Tell(const char* where, F&& call);
    void Ended(const std::string& placementId, ShowResult result);
    void ReportReady();

    std::string expectedGameId_;
    std::set<std::string> placements_;
    HouseVideoOptions options_;
    bool initialized_ = false;
    bool testMode_ = false;
    engine::Ref<HouseVideoScreen> screen_;
    ListenerSet<IAdsListener> listeners_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace services
