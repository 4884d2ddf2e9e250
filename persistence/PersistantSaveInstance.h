#pragma once
// The scene component that holds the save settings and ties the save files to the
// application's life cycle:
//
//   created                 Init(), then loading is switched on (useLoad). The first Init
//                           therefore loads nothing; the first real load comes with the focus
//                           notification the engine delivers right after start.
//   paused                  save all, and wait for the save writer    resumed: load all (once initialized)
//   focus gained            load all (once initialized); any other focus change: save all
//   quit                    save all, and wait for the save writer to finish
//   disabled, destroyed     save all, unless a quit has saved; a destruction waits for the writer
//
// Init hands the settings to PersistantSave once per process. With an empty list it retries on
// each of the next frames, up to 101 times, then logs "[PS] Init failed" and gives up.
//
// The cipher key and the digest salt are not written in code: the scene sets them from the
// game's settings (GameSettings::encryptKey, hashSalt).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "tools/IInitable.h"

namespace Quarn::Utils::PersistantSave {

class PersistantSaveInstance : public engine::Component, public Components::IInitable {
public:
    std::string _inPersistantPath = "PersistantSave";
    std::vector<engine::DataAsset*> _objectsToPersist;
    bool _isLoadOnInit = true;
    int32_t _hashSalt = 0;
    std::string _encryptKey;

    void Init() override;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static inline bool initialized = false;
    static inline int intTryCounter = 0;
    static inline bool useLoad = false;

    // For tests: the static state of a new process.
    static void ResetForTests();

private:
    engine::Routine InitOnNextFrame();
    bool quitSaved_ = false;
};

}  // namespace Quarn::Utils::PersistantSave
