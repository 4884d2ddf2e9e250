/*
 * Holds configuration values in three layers. A successful fetch fills the fetched layer,
 * activation copies it over the active one, and lookups try the active values before the defaults.
 * New values therefore stay invisible to readers until ActivateFetched is called.
 */
#include "services/remote_config/ConfigStore.h"

#include <set>

namespace services {

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::None: return "None";
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    return "Error";
}

void ConfigStore::SetDefaults(std::map<std::string, std::string> defaults) { defaults_ = std::move(defaults); }

// Gives true once per successful fetch. The active values are replaced and not merged, so a key
// missing from the new document falls back to its default.
bool ConfigStore::ActivateFetched() {
    if (activated_) return false;
    active_ = fetched_;
    activated_ = true;
    return true;
}

ConfigValue ConfigStore::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

std::vector<std::string> ConfigStore::Keys() const {
    // The set removes keys present in both layers and leaves the result sorted.
    std::set<std::string> keys;
    for (const auto& [k, v] : active_) keys.insert(k);
    for (const auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

bool ConfigStore::CacheFresh(std::chrono::seconds cacheExpiration) const {
    // `hasFetched_` keeps an unset fetch time from counting. The comparison is strict: at an
    // expiry of 60 s, values exactly 60 s old are stale.
    return hasFetched_ && cacheExpiration.count() > 0 && WallClock::now() - info_.fetchTime < cacheExpiration;
}

FetchTask ConfigStore::ApplyCachedFetch() {
    // The fetch time stays, so answers from the cache do not prolong its life.
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    return {};
}

FetchTask ConfigStore::ApplyFetch(const FetchOutcome& outcome) {
    FetchTask task;
    if (outcome.success) {
        fetched_ = outcome.values;
        hasFetched_ = true;
        activated_ = false;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        info_.fetchTime = WallClock::now();
        return task;
    }
    // A failure leaves the values, the fetch time and any waiting activation as they were.
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = outcome.reason;
    if (outcome.reason == FetchFailureReason::Throttled) info_.throttledEndTime = outcome.throttledUntil;
    task.isFaulted = true;
    return task;
}

}  // namespace services
