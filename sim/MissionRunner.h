#pragma once
// Headless missions: each run loads "GameMap" through the game's scene loader (so the mission
// state is reset and the balance read as in the game), in its form without a screen
// (HeadlessMission.h), lets the bot play year after year
// until the mission is won or lost, or a year cap passes, and reports the outcome.
//
// Runs are independent and replayable: run i is seeded with RunSeed(seed, i), and every run starts
// from the same process state (the engine shut down, the balance, the player data and the
// selected boosts as they were when Play began).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/Players.h"

namespace sim {

// The seed of run i of a block of runs seeded with S: SplitMix64(SplitMix64(S) + i), SplitMix64
// being the 64-bit finaliser of that generator. Each block of seeds is its own stream, so the
// runs of seed 1 and of seed 2 are independent samples rather than sharing all but one run.
uint64_t RunSeed(uint64_t seed, int32_t run);

enum class Outcome { Won, Lost, Unfinished };
std::string OutcomeName(Outcome outcome);  // "won", "lost", "unfinished"

// Why a run was lost: the year limit passed, or the realm lost its last region.
enum class Loss { None, YearLimit, RealmLost };

struct RunResult {
    int32_t run = 0;
    uint64_t seed = 0;
    Outcome outcome = Outcome::Unfinished;
    int32_t years = 0;  // year ends played
    Loss loss = Loss::None;
};

struct RunOptions {
    int32_t mission = 0;  // the index in the mission list
    int32_t runs = 1;
    uint64_t seed = 0;
    int32_t maxYears = 0;  // stop a run unfinished after this many year ends; 0: no cap
    Player player = Player::Typical;
};

struct Summary {
    int32_t runs = 0, won = 0, lost = 0, unfinished = 0;
    double winRate = 0;    // won / runs
    double meanYears = 0;  // over all runs
    int32_t minYears = 0, maxYears = 0;
    int32_t lostYearLimit = 0, lostRealm = 0;
    int32_t minWonYears = 0;  // the earliest win; 0 without one
};

// One line of the difficulty table: a mission played with the typical progress of its place.
struct MissionRow {
    int32_t mission = 0;
    Summary summary;
};

class MissionRunner {
public:
    // Whether the index names a mission of the balance in force.
    static bool IsMission(int32_t mission);
    static int32_t MissionCount();

    // Loads the campaign scene for the mission the way the mission map does (through the
    // game's scene loader, building the kept services first when start-up has not run), with
    // the campaign's components and no screen; true once the placed map's regions have
    // registered. "GameMap" stays the headless scene for the rest of the process.
    static bool EnterMission(int32_t mission);

    static std::vector<RunResult> Play(const RunOptions& options);
    // Every mission of the list, `runs` times each with seeds from `seed`, each with the
    // player data a player typically has there (TypicalPlayer); `progress` hears each mission
    // as it starts. The player data is put back afterwards.
    static std::vector<MissionRow> PlayAll(int32_t runs, uint64_t seed,
                                           const std::function<void(int32_t mission, int32_t count)>& progress = {},
                                           Player player = Player::Typical);
    static Summary Summarize(const std::vector<RunResult>& results);
};

}  // namespace sim
