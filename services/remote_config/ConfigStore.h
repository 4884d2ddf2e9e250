#pragma once
// The value side of a remote configuration client, shared by the backend and the test double:
// defaults, fetched and active values, and the last-fetch information. What a fetch does is
// left to the subclass, which reports each end of a fetch through ApplyFetch.

#include <map>
#include <string>

#include "services/remote_config/IRemoteConfig.h"

namespace services {

// The result of one fetch attempt.
struct FetchOutcome {
    bool success = false;
    FetchFailureReason reason = FetchFailureReason::None;
    std::map<std::string, std::string> values;  // on success
    WallClock::time_point throttledUntil{};     // when throttled
    std::string message;                        // what went wrong, for the log
};

class ConfigStore : public IRemoteConfig {
public:
    void SetDefaults(std::map<std::string, std::string> defaults) override;
    const ConfigInfo& Info() const override { return info_; }
    bool ActivateFetched() override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

protected:
    // Records a fetch's end in the values and the information; returns the task to report.
    FetchTask ApplyFetch(const FetchOutcome& outcome);
    // A fetch is in flight.
    void MarkPending() { info_.lastFetchStatus = LastFetchStatus::Pending; }
    // Whether a successful fetch is younger than `cacheExpiration` (never for zero).
    bool CacheFresh(std::chrono::seconds cacheExpiration) const;
    // A fetch answered from the cache: the last fetched values stand.
    FetchTask ApplyCachedFetch();

private:
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    bool activated_ = true;  // nothing fetched is waiting
    ConfigInfo info_;
};

}  // namespace services
