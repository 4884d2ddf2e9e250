#include "persistence/CloudSave.h"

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

void CloudSave::Save() {
    if (!GPGS_Manager::IsAutentificated()) return;
    PlayerDataSO* data = instance && instance->playerData ? instance->playerData : &PlayerDataSO::Shared();
    engine::Debug::Log("Save. Previus playtime " + data->totalPlayTime_timespan);

    const Clock::time_point at = now();
    const auto since = std::chrono::duration_cast<Quarn::Utils::TimeSpan>(at - startDateTime);
    const auto stored = Quarn::Utils::ParseTimeSpan(data->totalPlayTime_timespan);
    const Quarn::Utils::TimeSpan total = stored ? *stored + since : since;
    startDateTime = at;
    data->totalPlayTime_timespan = Quarn::Utils::TimeSpanText(total);

    const std::string payload = data->ToJson();
    engine::Debug::Log("[CloudSave] Save length " + std::to_string(payload.size()) +
                       ". Total playTime = " + data->totalPlayTime_timespan);
    GPGS_Manager::WriteSaveData(engine::crypto::Bytes(payload.begin(), payload.end()));
}

void CloudSave::OnDisable() { Save(); }

void CloudSave::OnDestroy() {
    Save();
    if (instance == this) instance = nullptr;
}

void CloudSave::OnApplicationQuit() { Save(); }

void CloudSave::OnApplicationPause(bool paused) {
    if (paused && !InStartupScene()) Save();
}

void CloudSave::OnApplicationFocus(bool focused) {
    if (focused && !InStartupScene()) Save();
}
