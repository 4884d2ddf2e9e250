/*
 * Decides whether a fetch needs the network, and brings the answer back to the main thread.
 * FetchAsync tries the cheap endings first: joining a running download, the cache, then the
 * throttle. Only a real download uses `waiting_` and `inFlight_`, which Finish clears; the other
 * endings go through Report.
 */
#include "services/remote_config/HttpRemoteConfig.h"

#include <utility>

#include "engine/core/Debug.h"
#include "services/common/Deliver.h"
#include "services/common/OpenRequests.h"
#include "services/remote_config/ConfigDownload.h"

namespace services {

HttpRemoteConfig::HttpRemoteConfig(const ServiceSettings& settings)
    : url_(settings.remoteConfigUrl), timeout_(settings.transferTimeout) {}

HttpRemoteConfig::~HttpRemoteConfig() = default;

void HttpRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> done) {
    // A joining caller's cacheExpiration is not looked at, even when it is zero.
    if (inFlight_) {
        waiting_.push_back(std::move(done));
        return;
    }
    // Comes before the throttle check, so fresh values still answer while throttled.
    if (CacheFresh(cacheExpiration)) {
        Report(std::move(done), ApplyCachedFetch());
        return;
    }
    if (WallClock::now() < Info().throttledEndTime) {
        FetchOutcome throttled;
        throttled.reason = FetchFailureReason::Throttled;
        // Hands back the existing end time, so asking again does not lengthen the wait.
        throttled.throttledUntil = Info().throttledEndTime;
        Report(std::move(done), ApplyFetch(throttled));
        return;
    }
    inFlight_ = true;
    MarkPending();
    waiting_.push_back(std::move(done));
    std::weak_ptr<void> life = life_;
    DownloadConfig(worker_, url_, timeout_, [this, life, open = BeginRequest()](FetchOutcome outcome) {
        // In a browser the answer may come after this backend has gone: ask `life` first.
        if (life.expired() || worker_.stopping()) return;
        DeliverOnMain(life, "[RemoteConfig] fetch completion",
                      [this, outcome = std::move(outcome), open] { Finish(outcome); });
    });
}

void HttpRemoteConfig::Finish(const FetchOutcome& outcome) {
    // Cleared before the callbacks run, so one that calls FetchAsync can start a new download.
    inFlight_ = false;
    if (!outcome.success)
        engine::Debug::LogWarning(std::string("[RemoteConfig] Fetch failed (") + FetchFailureReasonName(outcome.reason) +
                                  "): " + outcome.message);
    const FetchTask task = ApplyFetch(outcome);
    // The list is emptied first because a callback may add to `waiting_`, which would upset a loop
    // over it.
    auto callbacks = std::exchange(waiting_, {});
    for (auto& done : callbacks) CallGuarded("[RemoteConfig] fetch completion", done, task);
}

void HttpRemoteConfig::Report(std::function<void(const FetchTask&)> done, FetchTask task) {
    DeliverOnMain(life_, "[RemoteConfig] fetch completion", [done = std::move(done), task] {
        CallGuarded("[RemoteConfig] fetch completion", done, task);
    });
}

}  // namespace services
