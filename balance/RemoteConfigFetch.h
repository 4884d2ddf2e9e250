#pragma once
// The remote configuration fetch of the start-up scene. It registers the in-app default
// ("remouteConfig_debug"), and when the services report ready (FirebaseInit) fetches the
// server's values once, with no cache, so the server is asked on every start. A successful
// fetch is activated and announced through E_FetchRemouteConfig_Success, upon which the
// balance loader reads its documents and the start-up marks the configuration ready. Every
// other ending (cancelled, error, throttled, invalid document, still pending) only logs:
// the game then runs on the shipped balance.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/remote_config/IRemoteConfig.h"

namespace RemouteConfig {

class FirebaseRemouteConfigInit : public engine::Component {
public:
    static inline FirebaseRemouteConfigInit* instance = nullptr;
    // Raised when the fetch has been started.
    static inline engine::Event<> E_InilializeFirebaseRemouteConfig;
    // Raised after fetched values have been activated.
    static inline engine::Event<> E_FetchRemouteConfig_Success;

    static constexpr const char* kDebugKey = "remouteConfig_debug";
    static constexpr const char* kDebugDefault = "default local string";

    void SetDefault();
    void FirebaseItinAction();
    void FetchDataAsync();
    void FetchComplete(const services::FetchTask& fetchTask);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace RemouteConfig
