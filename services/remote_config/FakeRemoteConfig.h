#pragma once
// The remote configuration test double. Values, defaults and last-fetch information behave as
// in the backend; a fetch is recorded and ends the way the test decides:
//
//   - with `nextOutcome` set, every fetch ends with it (through the main-thread queue);
//   - otherwise the fetch waits until the test calls Finish(outcome) or Cancel().

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "services/common/ScriptedDelivery.h"
#include "services/remote_config/ConfigStore.h"

namespace services {

class FakeRemoteConfig final : public ConfigStore {
public:
    std::optional<FetchOutcome> nextOutcome;
    ScriptedDelivery delivery;
    // The cache expiry of every fetch asked for, in order.
    std::vector<std::chrono::seconds> fetches;
    int activations = 0;

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> done) override {
        fetches.push_back(cacheExpiration);
        waiting_.push_back(std::move(done));
        MarkPending();
        if (nextOutcome) Finish(*nextOutcome);
    }

    bool ActivateFetched() override {
        ++activations;
        return ConfigStore::ActivateFetched();
    }

    // Ends the waiting fetches with `outcome`.
    void Finish(const FetchOutcome& outcome) {
        const FetchTask task = ApplyFetch(outcome);
        Report(task);
    }
    // Ends the waiting fetches as cancelled; the last-fetch information stays as it was.
    void Cancel() {
        FetchTask task;
        task.isCanceled = true;
        Report(task);
    }
    size_t waiting() const { return waiting_.size(); }

    static FetchOutcome Success(std::map<std::string, std::string> values) {
        FetchOutcome o;
        o.success = true;
        o.values = std::move(values);
        return o;
    }
    static FetchOutcome Failure(FetchFailureReason reason, WallClock::time_point throttledUntil = {}) {
        FetchOutcome o;
        o.reason = reason;
        o.throttledUntil = throttledUntil;
        return o;
    }

private:
    void Report(FetchTask task) {
        for (auto& done : std::exchange(waiting_, {}))
            delivery.Deliver("[RemoteConfig] fetch completion", [done = std::move(done), task] { if (done) done(task); });
    }
    std::vector<std::function<void(const FetchTask&)>> waiting_;
};

}  // namespace services
