/*
 * Turns the results of finished runs into text and returns it as a string, without printing or
 * playing anything. The single-mission reports take the raw runs and have MissionRunner::Summarize
 * work out the totals, while the all-missions reports take rows that already carry a summary.
 * Missions are counted from 0 in the data and from 1 in the output. The tables show the win rate
 * as a percentage, the JSON as the plain fraction.
 */
#include "sim/SimReport.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "sim/TypicalPlayer.h"

namespace sim {

namespace {
// The `*` in the format takes its precision from digits, so 12.34 with 1 digit gives "12.3". Text
// beyond 63 characters is cut off, not written past the buffer.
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
    // With no results the run lines are absent but this totals line still appears. A winRate of
    // 0.25 reads "25.0%".
    out += "mission " + std::to_string(options.mission + 1) + ": " + std::to_string(s.runs) + " runs, " +
           std::to_string(s.won) + " won, " + std::to_string(s.lost) + " lost, " + std::to_string(s.unfinished) +
           " unfinished; win rate " + Fixed(100 * s.winRate, 1) + "%, years mean " + Fixed(s.meanYears, 2) +
           " (range " + std::to_string(s.minYears) + "-" + std::to_string(s.maxYears) + ")\n";
    return out;
}

std::string ReportJson(const RunOptions& options, const std::vector<RunResult>& results) {
    nlohmann::ordered_json doc;
    doc["mission"] = options.mission + 1;  // its number, as on the mission map
    doc["runs"] = options.runs;
    doc["seed"] = options.seed;
    // Without a positive year limit the key stays and its value is null, which is what a
    // default-built JSON value holds.
    doc["years"] = options.maxYears > 0 ? nlohmann::ordered_json(options.maxYears) : nlohmann::ordered_json();
    // The reference points into doc, whose ordered members sit in a vector: adding another key
    // could move them, so "summary" waits until the list is filled.
    auto& list = doc["results"] = nlohmann::ordered_json::array();
    for (const RunResult& r : results)
        list.push_back({{"run", r.run}, {"seed", r.seed}, {"outcome", OutcomeName(r.outcome)}, {"years", r.years}});
    const Summary s = MissionRunner::Summarize(results);
    doc["summary"] = {{"won", s.won},           {"lost", s.lost},         {"unfinished", s.unfinished},
                      {"winRate", s.winRate},   {"meanYears", s.meanYears}, {"minYears", s.minYears},
                      {"maxYears", s.maxYears}};
    return doc.dump(2) + "\n";
}

std::string ReportAllTable(int32_t runs, uint64_t seed, const std::vector<MissionRow>& rows, Player player) {
    std::string out = "Difficulty table: " + std::to_string(runs) + " runs per mission, seeds from " + std::to_string(seed) +
                      ".\nTypical player: " + TypicalPlayerRule() + ".\n";
    if (player != Player::Typical) out += "Played by the " + PlayerName(player) + " player: " + PlayerRule(player) + ".\n";
    out += "\n";
    out += "| mission | win % | mean years | lost: year limit | lost: realm lost | unfinished | earliest win |\n";
    out += "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const MissionRow& r : rows) {
        const Summary& s = r.summary;
        // A minWonYears of 0 means there is no win to show and prints "-".
        out += "| " + std::to_string(r.mission + 1) + " | " + Fixed(100 * s.winRate, 1) + " | " + Fixed(s.meanYears, 1) +
               " | " + std::to_string(s.lostYearLimit) + " | " + std::to_string(s.lostRealm) + " | " +
               std::to_string(s.unfinished) + " | " + (s.minWonYears ? std::to_string(s.minWonYears) : "-") + " |\n";
    }
    return out;
}

std::string ReportAllJson(int32_t runs, uint64_t seed, const std::vector<MissionRow>& rows, Player player) {
    nlohmann::ordered_json doc;
    doc["runs"] = runs;
    doc["seed"] = seed;
    // The key is present just for a non-typical player, so its absence means the typical one.
    if (player != Player::Typical) doc["player"] = PlayerName(player);
    doc["typicalPlayer"] = TypicalPlayerRule();
    auto& list = doc["missions"] = nlohmann::ordered_json::array();
    for (const MissionRow& r : rows) {
        const Summary& s = r.summary;
        // Unlike the table's "-", earliestWin stays 0 here when there is none.
        list.push_back({{"mission", r.mission + 1},     {"winRate", s.winRate},         {"meanYears", s.meanYears},
                        {"won", s.won},                 {"lostYearLimit", s.lostYearLimit}, {"lostRealm", s.lostRealm},
                        {"unfinished", s.unfinished},   {"earliestWin", s.minWonYears}});
    }
    return doc.dump(2) + "\n";
}

}  // namespace sim
