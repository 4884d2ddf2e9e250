#pragma once
// The analytics service as the game calls it: events with no parameter or one text or integer
// parameter, user properties, and the start-up check of the service's prerequisites.
// Main thread only; events are sent at the moment of the call, the game batches nothing.

#include <cstdint>
#include <functional>
#include <string>

namespace services {

// The prerequisite check's results, with the service kit's own numbers and names.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// "Available", "UnavilableMissing", ...
const char* DependencyStatusName(DependencyStatus status);

// The service's predefined login event.
inline constexpr const char* kEventLogin = "login";

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Checks (and where possible repairs) what analytics and remote configuration need on this
    // device; `done` runs on the main thread at the start of a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace services
