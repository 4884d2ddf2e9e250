#pragma once
// The results of headless runs as the `realms sim` command prints them: a table (one line per
// run, then the totals) or one JSON document.

#include <string>
#include <vector>

#include "sim/MissionRunner.h"

namespace sim {

std::string ReportTable(const RunOptions& options, const std::vector<RunResult>& results);
std::string ReportJson(const RunOptions& options, const std::vector<RunResult>& results);

// The difficulty table of `realms sim --all`: a header stating the typical-player rule, then
// one row per mission (win rate, mean years, losses by cause, earliest win); or one JSON document.
// A player other than the typical one is named under that header, with how it plays.
std::string ReportAllTable(int32_t runs, uint64_t seed, const std::vector<MissionRow>& rows,
                           Player player = Player::Typical);
std::string ReportAllJson(int32_t runs, uint64_t seed, const std::vector<MissionRow>& rows,
                          Player player = Player::Typical);

}  // namespace sim
