#pragma once
// The remote configuration service as the game calls it: in-app defaults, one fetch with a
// cache expiry, information about the last fetch, activation of what was fetched, and values
// by key as text. Main thread only; a fetch's completion runs on the main thread at the start
// of a later frame.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/common/Clock.h"

namespace services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };

// Why the last fetch failed. Invalid: the server's answer is not a configuration; Throttled:
// the server asked us to wait (see ConfigInfo::throttledEndTime); Error: anything else.
enum class FetchFailureReason { None = 0, Invalid = 1, Throttled = 2, Error = 3 };

const char* LastFetchStatusName(LastFetchStatus status);
const char* FetchFailureReasonName(FetchFailureReason reason);

struct ConfigInfo {
    // Pending until a fetch has ended, and while one is in flight.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // The time of the last successful fetch; the epoch when there was none.
    WallClock::time_point fetchTime{};
    // Fetches before this time fail as throttled without asking the server.
    WallClock::time_point throttledEndTime{};
};

// How a fetch ended, as the pending operation reports it. A fetch that failed in any way is
// faulted; every delivered task is completed (ended), whichever way it went.
struct FetchTask {
    bool isCanceled = false;
    bool isFaulted = false;
    bool isCompleted = true;
};

enum class ValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

struct ConfigValue {
    std::string stringValue;  // the empty text for a key nobody set
    ValueSource source = ValueSource::StaticValue;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Replaces the in-app defaults.
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;

    // Fetches the server's values unless a successful fetch is younger than `cacheExpiration`
    // (zero: always ask the server). `done` runs on the main thread once the fetch has ended;
    // Info() then tells how. Fetched values stay apart until ActivateFetched().
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> done) = 0;

    virtual const ConfigInfo& Info() const = 0;

    // Puts the last fetched values in force; false when there was nothing new to activate.
    virtual bool ActivateFetched() = 0;

    // An activated value, else the default, else the empty text.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    // Every key that has an activated value or a default, sorted.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace services
