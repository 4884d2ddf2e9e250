/*
 * Awake starts the dependency check, its answer arrives in OnDependencies, and only an available
 * result leads on to the announcement and the login event. The announced flag is static, so it
 * outlasts the component.
 */
#include "startup/FirebaseInit.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "services/analytics/Analytics.h"


static const engine::StaticReset resetStatics("FirebaseInit", [] { FirebaseInit::ResetForTests(); });
void FirebaseInit::Awake() {
    instance = this;
    // The answer may come after this component is destroyed, so the callback holds a Ref and tests
    // it before use.
    services::Analytics::Instance().CheckDependencies(
        [self = engine::Ref<FirebaseInit>(this)](services::DependencyStatus status) {
            if (self) self->OnDependencies(status);
        });
}

void FirebaseInit::OnDestroy() {
    // A newer component may have taken the slot already; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void FirebaseInit::OnDependencies(services::DependencyStatus status) {
    dependencyStatus = status;
    if (status == services::DependencyStatus::Available) {
        InitializeFirebase();
        return;
    }
    engine::Debug::LogError(std::string("[Firebase] Could not resolve all Firebase dependencies: ") +
                            services::DependencyStatusName(status));
}

void FirebaseInit::InitializeFirebase() {
    // The services come up once per process, even if a later scene builds another of us.
    if (announced_) return;
    // Set before the event is raised, so a listener that calls back in cannot announce twice.
    announced_ = true;
    engine::Debug::Log("[Firebase] Firebase ready!!!");
    E_InilializeFirebase.Invoke();
    services::Analytics::Instance().LogEvent(services::kEventLogin);
}

void FirebaseInit::ResetForTests() {
    instance = nullptr;
    announced_ = false;
    E_InilializeFirebase.Clear();
}
