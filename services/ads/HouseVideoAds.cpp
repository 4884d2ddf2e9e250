/*
 * Plays built-in videos in place of an ad network and reports to the listeners through the main
 * thread. Initialize opens the service, Show puts up a screen, and the end of that screen leads to
 * Ended, which reports the result and offers the placements again. The pointer to the screen
 * doubles as the busy flag.
 */
#include "services/ads/HouseVideoAds.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/common/Deliver.h"

namespace services {

HouseVideoAds::HouseVideoAds(const ServiceSettings& settings, HouseVideoOptions options)
    : expectedGameId_(settings.adsGameId),
      placements_(settings.adPlacements.begin(), settings.adPlacements.end()),
      options_(options) {}

HouseVideoAds::~HouseVideoAds() {
    if (HouseVideoScreen* s = screen_.get()) {
        // The callback is cleared first, so destroying the screen cannot call back into this
        // half-destroyed object.
        s->onEnd = nullptr;
        engine::GameObject::DestroyImmediate(s->gameObject());
    }
}

template <class F>
void HouseVideoAds::Tell(const char* where, F&& call) {
    DeliverOnMain(life_, where, [this, call = std::forward<F>(call)] { listeners_.ForEach(call); });
}

void HouseVideoAds::ReportReady() {
    for (const auto& p : placements_) Tell("[Ads] ready", [p](IAdsListener& l) { l.OnAdsReady(p); });
}

void HouseVideoAds::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    // With no identifier in the settings, any non-empty one is accepted. A refused call leaves the
    // service closed, so a later call can still succeed.
    if (gameId.empty() || (!expectedGameId_.empty() && gameId != expectedGameId_)) {
        const std::string message = gameId.empty() ? "No game identifier for the ads service"
                                                   : "Unknown game identifier '" + gameId + "' for the ads service";
        Tell("[Ads] error", [message](IAdsListener& l) { l.OnAdsDidError(message); });
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    ReportReady();
}

bool HouseVideoAds::IsReady(const std::string& placementId) const {
    // While a video is on screen no placement is ready, which keeps it to one video at a time.
    return initialized_ && !screen_ && placements_.count(placementId) > 0;
}

void HouseVideoAds::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        engine::Debug::LogWarning("[Ads] No video ready for placement '" + placementId + "'");
        // A refused show still reports a finish, without a start, so a waiting caller gets an
        // answer.
        Tell("[Ads] finish", [placementId](IAdsListener& l) { l.OnAdsDidFinish(placementId, ShowResult::Failed); });
        return;
    }
    std::weak_ptr<void> life = life_;
    screen_ = HouseVideoScreen::Create(options_.seconds, options_.sortingOrder, [this, life, placementId](ShowResult r) {
        // The screen may outlive this object, so `life` is checked before `this` is touched.
        if (!life.expired()) Ended(placementId, r);
    });
    Tell("[Ads] start", [placementId](IAdsListener& l) { l.OnAdsDidStart(placementId); });
}

void HouseVideoAds::Ended(const std::string& placementId, ShowResult result) {
    // Cleared before the reports, since IsReady stays false while a screen is set.
    screen_ = nullptr;
    Tell("[Ads] finish", [placementId, result](IAdsListener& l) { l.OnAdsDidFinish(placementId, result); });
    ReportReady();
}

}  // namespace services
