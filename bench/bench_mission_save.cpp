// The save of the mission in play on the largest shipped map, well into a mission (rivals with
// armies on the march, a year's journal): the state taken as a record, written as JSON, and the
// enciphered pair with its digest written and flushed as at every year end. The pause's save,
// which writes the year's start already taken, is the record's text and the pair alone. In the
// game both run on the save writer; the main thread's share is a copy of the record and its
// hand-over.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "balance/MissionListSO.h"
#include "campaign/Journal.h"
#include "campaign/MissionKeeper.h"
#include "campaign/MissionSnapshot.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "persistence/MissionSave.h"
#include "persistence/PersistantSave.h"
#include "scenes/Scenes.h"
#include "sim/BotPlayer.h"
#include "sim/MissionRunner.h"

namespace {

namespace fs = std::filesystem;
using Quarn::Utils::PersistantSave::MissionSave;
using Quarn::Utils::PersistantSave::PersistantSave;

// The last mission of the list plays on the largest map; the bot plays it a few years in.
bool EnterLargest() {
    engine::Debug::SetEchoToStderr(false);
    const fs::path folder = fs::temp_directory_path() / ("realms-bench-mission-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::Application::persistentDataPath(folder.string());
    PersistantSave::DataCashe::Init(1234567, "bench-key-012345", "saves", {});
    scenes::RegisterAll();
    engine::Random::InitState(5);
    const int32_t mission = sim::MissionRunner::MissionCount() - 1;
    if (!sim::MissionRunner::EnterMission(mission)) return false;
    MissionKeeper::MissionStarted();
    for (int year = 0; year < 6; ++year) {
        sim::BotPlayer bot;
        bot.PlayYear();
        engine::Engine::Tick(1.0 / 60);
    }
    sim::BotPlayer bot;
    bot.BuyUpgrades();
    bot.RaiseAndMarch();
    return true;
}

void BM_MissionSave_YearEnd_ShippedLargest(benchmark::State& state) {
    if (!EnterLargest()) {
        state.SkipWithError("the largest mission did not load");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = snapshot::Capture().ToJson();
        bytes = json.size();
        if (!MissionSave::Write(json)) state.SkipWithError("the pair was not written");
    }
    state.counters["jsonBytes"] = static_cast<double>(bytes);
    state.counters["regions"] = static_cast<double>(snapshot::Capture().regions.size());
    state.counters["armies"] = static_cast<double>(snapshot::Capture().armies.size());
}
BENCHMARK(BM_MissionSave_YearEnd_ShippedLargest)->Unit(benchmark::kMicrosecond);

void BM_MissionSave_Pause_ShippedLargest(benchmark::State& state) {
    if (!EnterLargest()) {
        state.SkipWithError("the largest mission did not load");
        return;
    }
    for (auto _ : state)
        if (!MissionSave::Write(MissionKeeper::Current().ToJson())) state.SkipWithError("the pair was not written");
}
BENCHMARK(BM_MissionSave_Pause_ShippedLargest)->Unit(benchmark::kMicrosecond);

// What a save of the mission costs the frame: the record copied and handed to the save writer,
// which writes its text (the writer's own work, waited for outside the timing, is the
// benchmarks above).
void BM_MissionSave_MainThread_ShippedLargest(benchmark::State& state) {
    if (!EnterLargest()) {
        state.SkipWithError("the largest mission did not load");
        return;
    }
    MissionKeeper::saving = true;
    bool extra = false;
    for (auto _ : state) {
        state.PauseTiming();
        // A record unlike the one before, as after an action: an unchanged one is not written.
        auto& entries = Journal::Current().entries;
        if ((extra = !extra)) entries.push_back({0, CommandKind::EndYear, {}, false, "refused"});
        else entries.pop_back();
        state.ResumeTiming();
        MissionKeeper::SaveNow();
        state.PauseTiming();
        PersistantSave::WaitForWrites();
        state.ResumeTiming();
    }
    MissionKeeper::saving = false;
}
BENCHMARK(BM_MissionSave_MainThread_ShippedLargest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
