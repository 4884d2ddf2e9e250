#include "services/remote_config/RemoteConfig.h"

#include "engine/core/StaticReset.h"
#include "services/common/ScriptedDelivery.h"
#include "services/remote_config/ConfigStore.h"

namespace services {

namespace {

class NoRemoteConfig final : public ConfigStore {
public:
    // The failure goes through ApplyFetch like a real outcome, and the completion is queued for
    // delivery rather than called here.
    void FetchAsync(std::chrono::seconds, std::function<void(const FetchTask&)> done) override {
        FetchOutcome outcome;
        outcome.reason = FetchFailureReason::Error;
        const FetchTask task = ApplyFetch(outcome);
        delivery_.Deliver("[RemoteConfig] fetch completion", [done, task] { if (done) done(task); });
    }

private:
    ScriptedDelivery delivery_;
};

// A function-local static is built on the first call, so the slot exists whichever static
// initialiser reaches it first.
ServiceSlot<IRemoteConfig>& Slot() {
    static ServiceSlot<IRemoteConfig> slot([]() -> std::unique_ptr<IRemoteConfig> { return std::make_unique<NoRemoteConfig>(); });
    return slot;
}
// A test double or a local backend goes; the inert stand-in answers again.
const engine::StaticReset resetSlot("services.RemoteConfig", [] { Slot().Install(nullptr); });

}  // namespace

IRemoteConfig& RemoteConfig::Instance() { return Slot().Get(); }
void RemoteConfig::Install(std::unique_ptr<IRemoteConfig> service) { Slot().Install(std::move(service)); }
bool RemoteConfig::IsInstalled() { return Slot().Installed(); }

}  // namespace services
