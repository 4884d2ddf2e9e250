// `realms sim --mission N [--runs K] [--seed S] [--years Y] [--player P] [--json] [--profile FILE]`:
// plays a mission headless with a bot player (typical, skilled or plain), K times, and prints
// each run's outcome and the
// totals (win rate, mean years and their range), or one JSON document. With --all, every
// mission: the difficulty table, or with --markdown the whole page docs/balance.md.

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Commands.h"
#include "app/CommonOptions.h"
#include "engine/core/Debug.h"
#include "engine/files/RegularFile.h"
#include "engine/json/JsonError.h"
#include "progression/cards/CardManager.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/Scenes.h"
#include "sim/BalancePage.h"
#include "sim/MissionRunner.h"
#include "sim/SimReport.h"

namespace app {

namespace {

sim::Player PlayerOption(const Invocation& inv) {
    const std::string name = inv.Get("--player", "typical");
    if (const auto player = sim::PlayerNamed(name)) return *player;
    throw UsageError("--player: no player \"" + name + "\" (typical, skilled or plain)");
}

// The simulated player's progress (upgraded cards, boosts) from a player-data JSON file.
void LoadProfile(const std::string& file) {
    const engine::files::FileRead read = engine::files::ReadRegularFile(file, engine::files::kMaxStoredFileBytes);
    if (read.outcome == engine::files::FileRead::Outcome::Missing) throw UsageError("--profile: cannot read " + file);
    if (read.outcome == engine::files::FileRead::Outcome::Refused) throw UsageError("--profile: " + read.error);
    try {
        PlayerDataSO::Shared().FromJsonOverwrite(read.bytes);
    } catch (const engine::json::JsonError& e) {
        throw UsageError("--profile: " + file + " is not player data: " + e.what());
    }
    CardManager::RepairPlayerData(PlayerDataSO::Shared());  // as the game does when it starts
}

// Every mission with the typical player of its place, and the difficulty table.
int RunAll(const Invocation& inv) {
    if (MissionOption(inv)) throw UsageError("--all and --mission exclude each other");
    if (inv.Has("--profile")) throw UsageError("--all plays each mission with its typical player; --profile does not apply");
    if (inv.Has("--markdown") && inv.Has("--json")) throw UsageError("--markdown and --json exclude each other");
    const auto runs = static_cast<int32_t>(ParseInteger("--runs", inv.Get("--runs", "100"), 1, 1000000));
    const uint64_t seed = inv.Has("--seed") ? ParseSeed(inv.Get("--seed")) : 1;
    const sim::Player player = PlayerOption(inv);
    if (inv.Has("--markdown") && inv.Has("--player"))
        throw UsageError("--markdown writes the page with every player's table; --player does not apply");
    scenes::RegisterAll();
    const bool echo = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(false);
    const auto progress = [](int32_t mission, int32_t count) {
        std::cerr << "\rplaying mission " << mission + 1 << " of " << count << std::flush;
    };
    if (inv.Has("--markdown")) {
        // Every player's table, and the few runs of each the test suite plays again.
        sim::PageTables tables;
        for (sim::Player p : sim::kPlayers) {
            tables.rows.push_back(sim::MissionRunner::PlayAll(runs, seed, progress, p));
            std::cerr << "\n";
            tables.check.push_back(sim::MissionRunner::PlayAll(sim::kCheckRuns, sim::kCheckSeed, progress, p));
            std::cerr << "\n";
        }
        engine::Debug::SetEchoToStderr(echo);
        std::cout << sim::BalancePage(runs, seed, tables);
        return kExitOk;
    }
    const auto rows = sim::MissionRunner::PlayAll(runs, seed, progress, player);
    std::cerr << "\n";
    engine::Debug::SetEchoToStderr(echo);
    std::cout << (inv.Has("--json") ? sim::ReportAllJson(runs, seed, rows, player)
                                    : sim::ReportAllTable(runs, seed, rows, player));
    return kExitOk;
}

int RunSim(const Invocation& inv) {
    if (inv.Has("--all")) return RunAll(inv);
    if (inv.Has("--markdown")) throw UsageError("--markdown writes the difficulty page: it goes with --all");
    const std::optional<int32_t> mission = MissionOption(inv);
    if (!mission) throw UsageError("--mission N is required (or --all)");
    sim::RunOptions options;
    options.mission = *mission;
    options.runs = static_cast<int32_t>(ParseInteger("--runs", inv.Get("--runs", "1"), 1, 1000000));
    options.maxYears = static_cast<int32_t>(ParseInteger("--years", inv.Get("--years", "0"), 0, 1000000));
    options.seed = inv.Has("--seed") ? ParseSeed(inv.Get("--seed")) : 1;
    options.player = PlayerOption(inv);

    if (!sim::MissionRunner::IsMission(options.mission)) {
        const int32_t count = sim::MissionRunner::MissionCount();
        throw UsageError("no mission " + std::to_string(options.mission + 1) + " (the mission list holds " +
                         std::to_string(count) + (count > 0 ? ": 1 to " + std::to_string(count) : "") + ")");
    }
    if (inv.Has("--profile")) LoadProfile(inv.Get("--profile"));

    scenes::RegisterAll();
    // The campaign's log lines would bury the results; the runs are replayable to read them.
    const bool echo = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(false);
    const std::vector<sim::RunResult> results = sim::MissionRunner::Play(options);
    engine::Debug::SetEchoToStderr(echo);
    std::cout << (inv.Has("--json") ? sim::ReportJson(options, results) : sim::ReportTable(options, results));
    return kExitOk;
}

}  // namespace

Command SimCommand() {
    Command c;
    c.name = "sim";
    c.summary = "play a mission headless with a bot player and print the results";
    c.usage = "realms sim (--mission N | --all) [--runs K] [--seed S] [--years Y] [--player P] [--json | --markdown] [--profile FILE]";
    c.details =
        "Loads the mission's campaign scene as the game does and lets a bot play it until it is won or lost. "
        "Run i is seeded with SplitMix64(SplitMix64(S) + i) (S defaults to 1), so the same seed gives the same "
        "results and different seeds give independent runs.";
    c.options = {
        MissionOptionHelp("the mission to play"),
        MissionIndexOptionHelp(),
        {"--all", "", "every mission with the typical player of its place: the difficulty table (default 100 runs each)"},
        {"--runs", "K", "how many runs (default 1)"},
        {"--years", "Y", "stop a run unfinished after Y year ends (default: play to the end)"},
        {"--player", "P", "typical (the default), skilled, or plain (the cheapest upgrade of each target's resource, villagers into free land)"},
        {"--json", "", "print one JSON document instead of the table"},
        {"--markdown", "", "with --all: print the whole difficulty page (docs/balance.md): every player's table, with check tables"},
        {"--profile", "FILE", "player data JSON for the simulated player (cards, boosts)"},
    };
    c.run = RunSim;
    return c;
}

}  // namespace app
