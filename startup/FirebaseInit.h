#pragma once
// Starts the analytics and remote configuration services at launch: asks the analytics kit to
// check (and where it can, repair) what it needs on this device, and when that is available
// announces the services ready (E_InilializeFirebase, once per process) and sends the login
// event. Otherwise it logs the error with the check's result and the services stay off for
// the run: no remote configuration fetch, the shipped balance.

#include "balance/ServicesReady.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/analytics/IAnalytics.h"

class FirebaseInit : public engine::Component {
public:
    static inline FirebaseInit* instance = nullptr;
    // Raised once the services are ready. The remote configuration fetch listens; the event
    // itself sits in balance/ServicesReady.h so that the fetch needs nothing of the start-up.
    static inline engine::Event<>& E_InilializeFirebase = ServicesReady::E_InilializeFirebase;

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;

    void InitializeFirebase();

    void Awake() override;
    void OnDestroy() override;

    // For tests: a new process, in which the check has not reported yet.
    static void ResetForTests();

private:
    void OnDependencies(services::DependencyStatus status);
    static inline bool announced_ = false;
};
