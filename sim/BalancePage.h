#pragma once
// The difficulty page of the campaign (docs/balance.md), as `realms sim --all --markdown`
// writes it: the curve's goals, each player's difficulty table of the runs asked for, the
// tuning notes, and for each player a check table of a few runs per mission. The check tables
// are what the test suite plays again and compares with the page, so a change to a bot or the
// balance that moves the figures fails the suite until the page is written anew.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/MissionRunner.h"

namespace sim {

// Runs per mission and first seed of the check table.
inline constexpr int32_t kCheckRuns = 10;
inline constexpr uint64_t kCheckSeed = 1;

// The heading that opens the check table on the page.
inline constexpr const char* kCheckHeading = "## Check table";

// Each player's rows, in the order of kPlayers: the table asked for and the check table.
struct PageTables {
    std::vector<std::vector<MissionRow>> rows, check;
};

std::string BalancePage(int32_t runs, uint64_t seed, const PageTables& tables);

// The check tables of every player, one after the other, as the page holds them.
std::string CheckTables(const std::vector<std::vector<MissionRow>>& check);

// The check table's part of a page (what follows its heading), or empty when it has none.
std::string CheckTableOf(const std::string& page);

}  // namespace sim
