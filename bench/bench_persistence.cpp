// The save files on the paths the game hits: a save of the player data and the settings after
// every change that must not be lost, and the load at every focus or resume when nothing
// changed (only the digest files are read). A save costs the main thread its snapshot; the
// writer makes it durable (cipher, files, flushes) off the frame: the first figure is what a
// frame pays, the second the time until the save is on disk.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonDataAsset.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"

namespace {

namespace fs = std::filesystem;
using Quarn::Utils::PersistantSave::PersistantSave;
using Quarn::Utils::PersistantSave::PersistantSaveInstance;

struct Cost {
    int32_t Type = 0;
    int32_t value = 0;
};
REALMS_FIELDS(Cost, Type, value);
struct Boost {
    std::string name;
    int32_t id = 0, type = 0, value = 0, iconId = 0;
    std::vector<Cost> cost;
};
REALMS_FIELDS(Boost, name, id, type, value, iconId, cost);
struct ChestData {
    int32_t chestType = 0;
    std::string _openTime;
};
REALMS_FIELDS(ChestData, chestType, _openTime);
struct CardData {
    int32_t armiesType = 0, cardsCount = 0, level = 0;
};
REALMS_FIELDS(CardData, armiesType, cardsCount, level);
struct ArmiesHeap {
    std::vector<int32_t> userArmies = std::vector<int32_t>(5, 0);
};
REALMS_FIELDS(ArmiesHeap, userArmies);

// The player data of a player well into the campaign.
class PlayerData : public engine::json::JsonDataAsset<PlayerData> {
public:
    PlayerData() : JsonDataAsset("PlayerDataSO") {
        for (int i = 0; i < 12; ++i) boostInventory.push_back({"Золото+", 100 + i % 4, 101 + i % 4, 50, i, {{100, 20}}});
        for (int i = 0; i < 3; ++i) userChestData.push_back({1 + i, "2024-05-01T10:00:00.0000000Z"});
        for (int i = 1; i <= 8; ++i) userCardData.push_back({i, 7 * i, i % 4});
        userArmiesHeaps.resize(4);
        userArmiesHeaps[0].userArmies = {1, 2, 3, 4, 5};
    }
    int32_t _lastLevel = 17, _diamonds = 1240;
    std::vector<Boost> boostInventory;
    std::vector<ChestData> userChestData;
    std::vector<CardData> userCardData;
    int32_t activeArmiesHeap = 0;
    std::vector<ArmiesHeap> userArmiesHeaps;
    bool tutorialComplete = true, useGoogleAuth = false;
    std::string totalPlayTime_timespan = "03:12:45.5000000";
    REALMS_FRIEND_FIELDS(PlayerData, _lastLevel, _diamonds, boostInventory, userChestData, userCardData,
                         activeArmiesHeap, userArmiesHeaps, tutorialComplete, useGoogleAuth, totalPlayTime_timespan);
};

class Settings : public engine::json::JsonDataAsset<Settings> {
public:
    Settings() : JsonDataAsset("SettingsSO") {}
    bool music = true, effect = true, showYearRezult = false;
    REALMS_FRIEND_FIELDS(Settings, music, effect, showYearRezult);
};

PlayerData player;
Settings settings;

// A scratch data folder of the benchmark's own, never the player's.
void Setup() {
    engine::Debug::SetEchoToStderr(false);
    static const fs::path folder = fs::temp_directory_path() / ("realms_bench_persistence_" + std::to_string(::getpid()));
    engine::Application::persistentDataPath(folder.string());
    PersistantSave::Init(861473, "wqxe7093PLMK2461", "PersistantSave", {&player, &settings});
    PersistantSaveInstance::useLoad = true;
    PersistantSave::SaveAndWait();
    PersistantSave::LoadFromPersistant();  // reads the files once; later loads find them unchanged
    PersistantSave::WaitForWrites();
}

// The main thread's share of a save: the snapshot and the hand-over, with the writer idle.
void BM_SaveMainThreadShare(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        ++player._diamonds;
        const auto start = std::chrono::steady_clock::now();
        PersistantSave::SaveToPersistant();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        PersistantSave::WaitForWrites();
    }
}
BENCHMARK(BM_SaveMainThreadShare)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A save until the writer has it on disk: the player data changed, the settings not.
void BM_SaveUntilDurable(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        ++player._diamonds;
        PersistantSave::SaveAndWait();
    }
}
BENCHMARK(BM_SaveUntilDurable)->Unit(benchmark::kMicrosecond);

// A save with nothing changed (a quit after the last gain was saved): nothing is written.
void BM_SaveUnchanged(benchmark::State& state) {
    Setup();
    PersistantSave::SaveAndWait();
    for (auto _ : state) PersistantSave::SaveAndWait();
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

void BM_LoadFromPersistantUnchanged(benchmark::State& state) {
    Setup();
    PersistantSave::LoadFromPersistant();
    for (auto _ : state) PersistantSave::LoadFromPersistant();
}
BENCHMARK(BM_LoadFromPersistantUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PersistantSave::EndWriter();
    std::error_code ec;
    fs::remove_all(engine::Application::persistentDataPath(), ec);
    return 0;
}
