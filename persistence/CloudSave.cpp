/*
 * Sends the player data as JSON to the cloud slot and keeps its play-time total. The lifecycle
 * events lead to Save, which counts the interval since startDateTime before it serialises, so the
 * payload carries the new total. Each count moves startDateTime forward, so events close together,
 * such as a disable followed by a destroy, never count the same time twice.
 */
#include "persistence/CloudSave.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/TimeSpanText.h"
#include "progression/records/PlayerDataSO.h"

CloudSave* CloudSave::instance = nullptr;
static const engine::StaticReset resetStatics("CloudSave", [] {
    CloudSave::instance = nullptr;
    // The clock goes back first, because the start time below is read from it.
    CloudSave::now = [] { return CloudSave::Clock::now(); };
    // Play time is counted from the launch.
    CloudSave::startDateTime = CloudSave::now();
});

namespace {
bool InStartupScene() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == "Title";
}
}  // namespace

void CloudSave::Awake() {
    instance = this;
    startDateTime = now();
}

namespace {
PlayerDataSO& Data() {
    return CloudSave::instance && CloudSave::instance->playerData ? *CloudSave::instance->playerData : PlayerDataSO::Shared();
}
}  // namespace

void CloudSave::CountPlayTime() {
    using Quarn::Utils::TimeSpan;
    PlayerDataSO& data = Data();
    const Clock::time_point at = now();
    // A clock put back adds nothing; a total at the top of the range stays there.
    const TimeSpan since = std::max(std::chrono::duration_cast<TimeSpan>(at - startDateTime), TimeSpan::zero());
    const auto stored = Quarn::Utils::ParseTimeSpan(data.totalPlayTime_timespan);
    int64_t total = since.count();
    // An unreadable or negative total ends the test before the addition, and the new interval
    // stands alone. Otherwise the builtin stores the sum in total, 100 + 20 giving 120 ticks, and
    // a sum that overflows is replaced by the maximum.
    if (stored && stored->count() >= 0 && __builtin_add_overflow(stored->count(), since.count(), &total))
        total = TimeSpan::max().count();
    startDateTime = at;
    data.totalPlayTime_timespan = Quarn::Utils::TimeSpanText(TimeSpan(total));
}

void CloudSave::Save() {
    PlayerDataSO* data = &Data();
    if (!GPGS_Manager::IsAutentificated()) {
        // Signed out the game is still played: the time counts, so that a later sign-in weighs
        // this profile by all of it.
        CountPlayTime();
        return;
    }
    engine::Debug::Log("Save. Previus playtime " + data->totalPlayTime_timespan);
    CountPlayTime();

    const std::string payload = data->ToJson();
    engine::Debug::Log("[CloudSave] Save length " + std::to_string(payload.size()) +
                       ". Total playTime = " + data->totalPlayTime_timespan);
    GPGS_Manager::WriteSaveData(engine::crypto::Bytes(payload.begin(), payload.end()));
}

void CloudSave::OnDisable() { Save(); }

void CloudSave::OnDestroy() {
    Save();
    // Save comes first because Data() finds this component's playerData through instance; a newer
    // instance is left in place.
    if (instance == this) instance = nullptr;
}

void CloudSave::OnApplicationQuit() { Save(); }

void CloudSave::OnApplicationPause(bool paused) {
    if (paused && !InStartupScene()) Save();
}

void CloudSave::OnApplicationFocus(bool focused) {
    if (focused && !InStartupScene()) Save();
}
