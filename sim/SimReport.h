#pragma once
// The results of headless runs as the `realms sim` command prints them: a table (one line per
// run, then the totals) or one JSON document.

#include <string>
#include <vector>

#include "sim/MissionRunner.h"

namespace sim {

std::string ReportTable(const RunOptions& options, const std::vector<RunResult>& results);
std::string ReportJson(const RunOptions& options, const std::vector<RunResult>& results);

}  // namespace sim
