#pragma once
// The analytics test double: records every call in order; the prerequisite check reports
// `dependencyStatus` through the main-thread queue (or is held, see ScriptedDelivery).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/IAnalytics.h"
#include "services/common/ScriptedDelivery.h"

namespace services {

class FakeAnalytics final : public IAnalytics {
public:
    struct Call {
        enum class Kind { Event, UserProperty } kind = Kind::Event;
        std::string name;
        std::string parameter;                 // empty for an event without parameter
        std::optional<std::string> textValue;  // an event's text parameter, a property's value
        std::optional<int64_t> intValue;
    };

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    ScriptedDelivery delivery;
    std::vector<Call> calls;
    int dependencyChecks = 0;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        ++dependencyChecks;
        delivery.Deliver("analytics dependency check", [done, s = dependencyStatus] { if (done) done(s); });
    }
    void LogEvent(const std::string& name) override { calls.push_back({Call::Kind::Event, name, {}, {}, {}}); }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        calls.push_back({Call::Kind::Event, name, parameter, value, {}});
    }
    void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override {
        calls.push_back({Call::Kind::Event, name, parameter, {}, value});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back({Call::Kind::UserProperty, name, {}, value, {}});
    }

    // The names of the events logged so far, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& c : calls)
            if (c.kind == Call::Kind::Event) names.push_back(c.name);
        return names;
    }
    size_t CountOf(const std::string& eventName) const {
        size_t n = 0;
        for (const auto& c : calls) n += c.kind == Call::Kind::Event && c.name == eventName;
        return n;
    }
};

}  // namespace services
