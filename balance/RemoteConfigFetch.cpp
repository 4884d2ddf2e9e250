/*
 * Runs one remote configuration round: the default is registered on waking, the ready signal
 * starts an asynchronous fetch, and the completion callback activates and announces the result.
 * The outcome is looked at twice: the finished task only gives a log line, while the client's own
 * status decides whether values are activated. The events and the instance pointer are static and
 * so outlive a component, which is why OnDestroy takes its own entries back.
 */
#include "balance/RemoteConfigFetch.h"

#include <chrono>
#include <ctime>

#include "engine/core/Debug.h"
#include "balance/ServicesReady.h"
#include "engine/core/StaticReset.h"
#include "services/remote_config/RemoteConfig.h"

static const engine::StaticReset resetStatics("FirebaseRemouteConfigInit", [] {
    RemouteConfig::FirebaseRemouteConfigInit::instance = nullptr;
    RemouteConfig::FirebaseRemouteConfigInit::E_InilializeFirebaseRemouteConfig.Clear();
    RemouteConfig::FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Clear();
    ServicesReady::E_InilializeFirebase.Clear();
});

namespace RemouteConfig {
namespace {

services::IRemoteConfig& Client() { return services::RemoteConfig::Instance(); }

// "05/01/2024 12:34:56", local time.
std::string LocalTimeText(services::WallClock::time_point t) {
    // localtime_r fills the caller's struct instead of the shared buffer localtime uses, so a call
    // on another thread cannot change the result halfway. The text takes 19 characters for a
    // four-digit year, well inside the buffer.
    const std::time_t seconds = services::WallClock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
    return buf;
}

// The fetch's first word; kept when the component is gone, since a slow fetch that ends after
// "Title" is the one worth seeing in the log.
void LogTaskEnd(const services::FetchTask& fetchTask) {
    if (fetchTask.isCanceled) {
        engine::Debug::Log("[F_RC] Fetch canceled.");
    } else if (fetchTask.isFaulted) {
        engine::Debug::Log("[F_RC] Fetch encountered an error.");
    } else if (fetchTask.isCompleted) {
        engine::Debug::Log("[F_RC] Fetch completed successfully!");
    }
}

}  // namespace

void FirebaseRemouteConfigInit::Awake() {
    instance = this;
    // The default goes in before the handler is registered, so it is in place by the time a ready
    // signal starts the fetch.
    SetDefault();
    // Removing first keeps a repeated Awake from registering the handler twice, which would start
    // two fetches for one signal.
    ServicesReady::E_InilializeFirebase.Remove(this, &FirebaseRemouteConfigInit::FirebaseItinAction);
    ServicesReady::E_InilializeFirebase.Add(this, &FirebaseRemouteConfigInit::FirebaseItinAction);
}

void FirebaseRemouteConfigInit::OnDestroy() {
    ServicesReady::E_InilializeFirebase.Remove(this, &FirebaseRemouteConfigInit::FirebaseItinAction);
    // A later component may have taken over the pointer in its Awake, so only the one it still
    // names may clear it.
    if (instance == this) instance = nullptr;
}

void FirebaseRemouteConfigInit::SetDefault() { Client().SetDefaults({{kDebugKey, kDebugDefault}}); }

void FirebaseRemouteConfigInit::FirebaseItinAction() {
    FetchDataAsync();
    E_InilializeFirebaseRemouteConfig.Invoke();
}

void FirebaseRemouteConfigInit::FetchDataAsync() {
    engine::Debug::Log("[F_RC] Fetching data...");
    // The fetch can end after the component is gone. The callback therefore holds a Ref and tests
    // it, where a bare this could dangle.
    Client().FetchAsync(std::chrono::seconds(0), [self = engine::Ref<FirebaseRemouteConfigInit>(this)](
                                                     const services::FetchTask& task) {
        if (self) {
            self->FetchComplete(task);
        } else {
            LogTaskEnd(task);
        }
    });
}

void FirebaseRemouteConfigInit::FetchComplete(const services::FetchTask& fetchTask) {
    LogTaskEnd(fetchTask);

    const services::ConfigInfo& info = Client().Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            // Activation must come before the log line and the event, since both the debug value
            // and the listeners read the values now in force.
            Client().ActivateFetched();
            engine::Debug::Log("[F_RC] Remote data loaded and ready (last fetch time " + LocalTimeText(info.fetchTime) +
                               ").");
            engine::Debug::Log(std::string(kDebugKey) + ": " + Client().GetValue(kDebugKey).stringValue);
            E_FetchRemouteConfig_Success.Invoke();
            break;
        case services::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case services::FetchFailureReason::Throttled:
                    engine::Debug::Log("[F_RC] Fetch throttled until " + LocalTimeText(info.throttledEndTime));
                    break;
                case services::FetchFailureReason::Error:
                    engine::Debug::Log("[F_RC] Fetch failed for unknown reason");
                    break;
                default:  // invalid: nothing more to say
                    break;
            }
            break;
        case services::LastFetchStatus::Pending:
            engine::Debug::Log("[F_RC] Latest Fetch call still pending.");
            break;
    }
}

}  // namespace RemouteConfig
