#pragma once
// The rewarded-video test double: the test says which placements are ready and ends each
// video the way it wants (Finish), or raises errors; every call is recorded. Listener calls
// arrive through the main-thread queue like the backend's.

#include <set>
#include <string>
#include <vector>

#include "services/ads/IRewardedAds.h"
#include "services/common/ListenerSet.h"
#include "services/common/ScriptedDelivery.h"

namespace services {

class FakeRewardedAds final : public IRewardedAds {
public:
    bool supported = true;
    std::set<std::string> ready;  // placements with a video ready
    ScriptedDelivery delivery;

    std::vector<std::string> shows;  // placements asked for, in order
    int initializeCalls = 0;
    std::string gameId;
    bool testMode = false;

    bool IsSupported() const override { return supported; }
    void AddListener(IAdsListener* listener) override { listeners_.Add(listener); }
    void RemoveListener(IAdsListener* listener) override { listeners_.Remove(listener); }
    void Initialize(const std::string& id, bool test) override {
        ++initializeCalls;
        gameId = id;
        testMode = test;
        initialized_ = true;
    }
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placementId) const override { return ready.count(placementId) > 0; }
    void Show(const std::string& placementId) override {
        shows.push_back(placementId);
        if (!IsReady(placementId)) {
            Finish(placementId, ShowResult::Failed);
            return;
        }
        Tell([placementId](IAdsListener& l) { l.OnAdsDidStart(placementId); });
    }

    // The service's reports, as the test raises them.
    void ReportReady(const std::string& placementId) {
        ready.insert(placementId);
        Tell([placementId](IAdsListener& l) { l.OnAdsReady(placementId); });
    }
    void Finish(const std::string& placementId, ShowResult result) {
        Tell([placementId, result](IAdsListener& l) { l.OnAdsDidFinish(placementId, result); });
    }
    void Error(const std::string& message) {
        Tell([message](IAdsListener& l) { l.OnAdsDidError(message); });
    }
    size_t listenerCount() const { return listeners_.size(); }

private:
    template <class F>
    void Tell(F call) {
        delivery.Deliver("[Ads] report", [this, call] { listeners_.ForEach(call); });
    }
    bool initialized_ = false;
    ListenerSet<IAdsListener> listeners_;
};

}  // namespace services
