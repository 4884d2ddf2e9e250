/*
 * Plays missions to their end without a screen and sums up the outcomes. Play copies the shared
 * balance, player data and boosts once, then gives each run a shut-down engine, the restored copy
 * and its own seed. Inside a run the engine is ticked until the campaign has loaded, the bot plays
 * a year per loop, and a listener on the mission's end events stops it. PlayAll calls Play once
 * per mission with swapped player data, and Summarize reduces each batch to one row.
 */
#include "sim/MissionRunner.h"

#include <algorithm>

#include "balance/AiConfigSO.h"
#include "balance/ArmiesConfigSO.h"
#include "balance/BoostConfigSO.h"
#include "balance/CardConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/RegionController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "progression/records/PlayerDataSO.h"
#include "sim/HeadlessMission.h"
#include "sim/TypicalPlayer.h"
#include "startup/SceneLoader.h"

namespace sim {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int32_t kLoadFrames = 600;  // a load takes a few frames; this is a safety stop
constexpr int32_t kYearCap = 10000;   // a mission without a year limit still ends

// Everything a run may change that outlives the engine: restored before every run.
struct ProcessState {
    // Each member is a full copy taken at construction, so Restore can put the same state back any
    // number of times. Further shared state that a run can change needs both a member here and a
    // line in Restore, or one run would affect the next.
    MissionListSO missions = MissionListSO::Shared();
    AiConfigSO ai = AiConfigSO::Shared();
    MapConfigSO maps = MapConfigSO::Shared();
    EventsConfigSO events = EventsConfigSO::Shared();
    UpgradeConfigSO upgrades = UpgradeConfigSO::Shared();
    BoostConfigSO boosts = BoostConfigSO::Shared();
    ArmiesConfigSO armies = ArmiesConfigSO::Shared();
    CardConfigSO cards = CardConfigSO::Shared();
    ChestConfigSO chests = ChestConfigSO::Shared();
    PlayerDataSO player = PlayerDataSO::Shared();
    std::vector<Boost> selected = ActiveMissionData::boosts;

    void Restore() const {
        MissionListSO::Shared() = missions;
        AiConfigSO::Shared() = ai;
        MapConfigSO::Shared() = maps;
        EventsConfigSO::Shared() = events;
        UpgradeConfigSO::Shared() = upgrades;
        BoostConfigSO::Shared() = boosts;
        ArmiesConfigSO::Shared() = armies;
        CardConfigSO::Shared() = cards;
        ChestConfigSO::Shared() = chests;
        PlayerDataSO::Shared() = player;
        ActiveMissionData::boosts = selected;
    }
};

// Listens for the mission's end while a run plays.
struct Referee {
    bool won = false, lost = false, realmLost = false;
    Referee() {
        // The handlers capture this and are registered under it as the key, so the destructor can
        // remove them and copying is deleted.
        MissionController::E_MissionSuccess.Add(this, [this] { won = true; });
        MissionController::E_MissionFailed.Add(this, [this] {
            lost = true;
            // Read at the moment of failure: an empty region list means the realm fell, anything
            // else is put down to the year limit.
            realmLost = GameData::regions.empty();
        });
    }
    ~Referee() {
        MissionController::E_MissionSuccess.Remove(this);
        MissionController::E_MissionFailed.Remove(this);
    }
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    bool over() const { return won || lost; }
};

}  // namespace

bool MissionRunner::EnterMission(int32_t mission) {
    ActiveMissionData::levelId = mission;
    RegisterHeadlessMission();
    EnsureHeadlessServices();
    if (!SceneLoader::instance) return false;
    SceneLoader::instance->LoadScene("GameMap");
    // The load progresses over engine ticks, so it is pumped here for at most 600 frames, ten
    // simulated seconds. If it is still loading then, the region check below decides the result.
    for (int32_t f = 0; f < kLoadFrames && SceneLoader::instance && SceneLoader::instance->loading(); ++f)
        engine::Engine::Tick(kFrame);
    engine::Engine::Tick(kFrame);  // the placed map's regions register on their first frame
    return RegionController::controller != nullptr && !RegionController::controller->regions.empty();
}

namespace {

RunResult PlayRun(int32_t run, uint64_t seed, const RunOptions& options) {
    RunResult result;
    result.run = run;
    result.seed = seed;
    // Seeded before the load so that draws made while the scene is built follow the run's seed
    // too; the referee also listens from before the load.
    engine::Random::InitState(seed);
    Referee referee;
    if (MissionRunner::EnterMission(options.mission)) {
        AnyPlayer bot(options.player);
        const int32_t cap = options.maxYears > 0 ? options.maxYears : kYearCap;
        while (!referee.over() && result.years < cap) {
            bot.PlayYear();
            engine::Engine::Tick(kFrame);  // the fallen armies' tokens go at the end of the frame
            ++result.years;
        }
    }
    // A win outranks a loss if both were heard. With neither, as when the cap is reached, the run
    // is unfinished.
    result.outcome = referee.won ? Outcome::Won : referee.lost ? Outcome::Lost : Outcome::Unfinished;
    if (result.outcome == Outcome::Lost) result.loss = referee.realmLost ? Loss::RealmLost : Loss::YearLimit;
    return result;
}

}  // namespace

namespace {
uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

// Mixing the seed before adding the run keeps blocks apart: with a plain sum, seed 1 run 1 and
// seed 2 run 0 would both hash 2 and play the same game.
uint64_t RunSeed(uint64_t seed, int32_t run) { return SplitMix64(SplitMix64(seed) + static_cast<uint64_t>(run)); }

std::string OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Unfinished: break;
    }
    return "unfinished";
}

int32_t MissionRunner::MissionCount() { return static_cast<int32_t>(MissionListSO::Shared().mission.size()); }

bool MissionRunner::IsMission(int32_t mission) { return mission >= 0 && mission < MissionCount(); }

std::vector<RunResult> MissionRunner::Play(const RunOptions& options) {
    const ProcessState start;
    std::vector<RunResult> results;
    // A negative run count would become a huge size when cast, so it is clamped; the loop then
    // plays nothing and an empty list is returned.
    results.reserve(static_cast<size_t>(std::max(0, options.runs)));
    for (int32_t i = 0; i < options.runs; ++i) {
        engine::Engine::Shutdown();
        start.Restore();
        results.push_back(PlayRun(i, RunSeed(options.seed, i), options));
    }
    engine::Engine::Shutdown();
    start.Restore();
    return results;
}

std::vector<MissionRow> MissionRunner::PlayAll(int32_t runs, uint64_t seed,
                                               const std::function<void(int32_t, int32_t)>& progress, Player player) {
    const PlayerDataSO before = PlayerDataSO::Shared();
    std::vector<MissionRow> rows;
    const int32_t count = MissionCount();
    for (int32_t m = 0; m < count; ++m) {
        if (progress) progress(m, count);
        // Set before Play, whose snapshot then restores this data for every run of the mission.
        // Play leaves it in place, which is why the caller's own data is put back after the loop.
        PlayerDataSO::Shared() = TypicalPlayer(m);
        RunOptions options;
        options.mission = m;
        options.runs = runs;
        options.seed = seed;
        options.player = player;
        rows.push_back({m, Summarize(Play(options))});
    }
    PlayerDataSO::Shared() = before;
    return rows;
}

Summary MissionRunner::Summarize(const std::vector<RunResult>& results) {
    Summary s;
    s.runs = static_cast<int32_t>(results.size());
    // Without runs all figures stay zero; going on would read a missing front element and divide
    // by zero.
    if (results.empty()) return s;
    s.minYears = results.front().years;
    s.maxYears = results.front().years;
    double total = 0;
    for (const RunResult& r : results) {
        s.won += r.outcome == Outcome::Won;
        s.lost += r.outcome == Outcome::Lost;
        s.unfinished += r.outcome == Outcome::Unfinished;
        s.lostYearLimit += r.loss == Loss::YearLimit;
        s.lostRealm += r.loss == Loss::RealmLost;
        // Zero stands for no win so far. Wins after 12 and 9 years and an unfinished run of 5 give
        // minWonYears 9 but minYears 5.
        if (r.outcome == Outcome::Won && (s.minWonYears == 0 || r.years < s.minWonYears)) s.minWonYears = r.years;
        s.minYears = std::min(s.minYears, r.years);
        s.maxYears = std::max(s.maxYears, r.years);
        total += r.years;
    }
    s.winRate = static_cast<double>(s.won) / s.runs;
    s.meanYears = total / s.runs;
    return s;
}

}  // namespace sim
