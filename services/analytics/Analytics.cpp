/*
 * Keeps the analytics service in a slot that the Analytics calls read and replace, and names the
 * prerequisite check's results. While no backend is installed, an inert implementation drops
 * events and properties but still answers the check, so start-up code waiting for that answer can
 * go on.
 */
#include "services/analytics/Analytics.h"

#include "engine/core/StaticReset.h"
#include "services/common/ScriptedDelivery.h"

namespace services {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        // The spelling follows the enumerator; text compared with this name must match it letter
        // for letter.
        case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // A number outside the enum reads as the general failure.
    return "UnavailableOther";
}

namespace {

class NoAnalytics final : public IAnalytics {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        // The answer goes through the delivery object instead of calling done directly. The
        // callback is copied into the closure because it has to outlive this call, and an empty
        // one is skipped.
        delivery_.Deliver("analytics dependency check", [done] { if (done) done(DependencyStatus::UnavailableOther); });
    }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int64_t) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    ScriptedDelivery delivery_;
};

ServiceSlot<IAnalytics>& Slot() {
    // A function-local static, so the slot is ready even when first used during static
    // initialisation.
    static ServiceSlot<IAnalytics> slot([]() -> std::unique_ptr<IAnalytics> { return std::make_unique<NoAnalytics>(); });
    return slot;
}
// A test double or a local backend goes; the inert stand-in answers again.
const engine::StaticReset resetSlot("services.Analytics", [] { Slot().Install(nullptr); });

}  // namespace

IAnalytics& Analytics::Instance() { return Slot().Get(); }
void Analytics::Install(std::unique_ptr<IAnalytics> service) { Slot().Install(std::move(service)); }
bool Analytics::IsInstalled() { return Slot().Installed(); }

}  // namespace services
