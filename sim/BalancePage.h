#pragma once
// The difficulty page of the campaign (docs/balance.md), as `realms sim --all --markdown`
// writes it: the curve's goals, the difficulty table of the runs asked for, the tuning notes,
// and a check table of a few runs per mission. The check table is what the test suite plays
// again and compares with the page, so a change to the bot or the balance that moves the
// figures fails the suite until the page is written anew.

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

std::string BalancePage(int32_t runs, uint64_t seed, const std::vector<MissionRow>& rows,
                        const std::vector<MissionRow>& checkRows);

// The check table's part of a page (what follows its heading), or empty when it has none.
std::string CheckTableOf(const std::string& page);

}  // namespace sim
