#pragma once
// Writes the local progress to the cloud slot. Kept for the whole process.
//
// Each write adds the time since the previous write (or since the component was created) to
// the player's total play time, so the total grows by wall time spent in the game, not by the
// number of writes. A stored total that does not read starts again from that interval.
//
// Writes when disabled, destroyed and on quit; outside the start-up scene also on pause and
// when the application gains focus. Signed out, a write does nothing.

#include <chrono>
#include <functional>

#include "engine/core/Component.h"

class PlayerDataSO;

class CloudSave : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    static CloudSave* instance;
    PlayerDataSO* playerData = nullptr;  // the shared player data when unset
    static inline Clock::time_point startDateTime = Clock::now();
    // The local clock; tests put a clock of their own here.
    static inline std::function<Clock::time_point()> now = [] { return Clock::now(); };

    // Writes the progress of the instance's player data (or the shared one without instance).
    static void Save();
    // Adds the time since the last count to the player's total play time.
    static void CountPlayTime();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};
