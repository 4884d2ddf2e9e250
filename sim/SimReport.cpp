#include "sim/SimReport.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace sim {

namespace {
std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}
}  // namespace

std::string ReportTable(const RunOptions& options, const std::vector<RunResult>& results) {
    std::string out;
    for (const RunResult& r : results)
        out += "run " + std::to_string(r.run) + "  seed " + std::to_string(r.seed) + "  " + OutcomeName(r.outcome) +
               "  years " + std::to_string(r.years) + "\n";
    const Summary s = MissionRunner::Summarize(results);
    out += "mission " + std::to_string(options.mission) + ": " + std::to_string(s.runs) + " runs, " +
           std::to_string(s.won) + " won, " + std::to_string(s.lost) + " lost, " + std::to_string(s.unfinished) +
           " unfinished; win rate " + Fixed(100 * s.winRate, 1) + "%, years mean " + Fixed(s.meanYears, 2) +
           " (range " + std::to_string(s.minYears) + "-" + std::to_string(s.maxYears) + ")\n";
    return out;
}

std::string ReportJson(const RunOptions& options, const std::vector<RunResult>& results) {
    nlohmann::ordered_json doc;
    doc["mission"] = options.mission;
    doc["runs"] = options.runs;
    doc["seed"] = options.seed;
    doc["years"] = options.maxYears > 0 ? nlohmann::ordered_json(options.maxYears) : nlohmann::ordered_json();
    auto& list = doc["results"] = nlohmann::ordered_json::array();
    for (const RunResult& r : results)
        list.push_back({{"run", r.run}, {"seed", r.seed}, {"outcome", OutcomeName(r.outcome)}, {"years", r.years}});
    const Summary s = MissionRunner::Summarize(results);
    doc["summary"] = {{"won", s.won},           {"lost", s.lost},         {"unfinished", s.unfinished},
                      {"winRate", s.winRate},   {"meanYears", s.meanYears}, {"minYears", s.minYears},
                      {"maxYears", s.maxYears}};
    return doc.dump(2) + "\n";
}

}  // namespace sim
