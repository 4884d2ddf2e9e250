#pragma once
// The ranges a balance document must keep for the game's rules to hold, and the bounds of its
// lists: one table, read by the game when it loads a remote document and by `realms check-balance`
// when it checks one, so the two can never disagree about a value.
//
// A negative price would pay the player for buying; a negative rate, weight, income or purse runs
// a rule backwards (a rival's income shrinking through zero, a weighted draw that never ends on a
// kind); a chance above 1 is more than certain. The game reads such a value as the nearest bound,
// with one warning line naming the document and the member
// ("[BalanceLoader] \"UpgradeConfig\" upgrades[0].updateParams[1].Value[0].value -5 is below 0: read as 0").
// Values with a meaning below zero keep it: a rival kind's cost of -1 ("never raised") and
// maxArmies -1 ("no settings") are not in the table.
//
// A list longer than its bound makes the game refuse the whole document with one line (a boost
// store of twelve thousand boosts would take most of a second to draw each frame). A list with a
// lower bound must hold that many records for the campaign to be played; the game keeps its
// shipped list when a document leaves one empty, and check-balance reports the fault.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Tree.h"

namespace BalanceRanges {

// A path into a document: members joined by '.', "[]" after a member that is a list and whose
// every record is visited ("aiConfigs[].armiesParam[].spawnWeight").
struct Range {
    const char* asset;     // the balance asset, for check-balance ("AiConfigSO")
    const char* key;       // the remote key, for the game's log line ("AiConfig")
    const char* path;      // the value's path
    double min;
    double max;            // +infinity when there is no upper bound
    const char* belowMin;  // check-balance's words for a value below min ("negative price")
    const char* aboveMax;  // and above max ("a probability above 1"), the value follows
};

struct ListBound {
    const char* asset;
    const char* key;
    const char* path;  // the list's path ("boosts", "chestConfigs[].cardDropConfigs")
    std::size_t min;   // 1 for a list the campaign cannot do without
    std::size_t max;
};

const std::vector<Range>& Ranges();
const std::vector<ListBound>& ListBounds();

inline constexpr double kNoMax = std::numeric_limits<double>::infinity();

// A value of the table found in a document, with its concrete path ("aiConfigs[2].goldPerYear").
struct Found {
    const engine::json::Json* value;
    std::string at;
};
// Every value (or list) at `path` in `document`; missing members and non-records are skipped.
std::vector<Found> At(const engine::json::Json& document, const std::string& path);

// Why `list` breaks its bound in one line ("boosts holds 12000 records, at most 200"), or nothing.
std::optional<std::string> PastBound(const ListBound& bound, const Found& list);

// The game's side, for the remote document of `key`. Refused returns the line when a list is
// past its bound; Clamp moves every value of the table into its range, logs one warning per
// value and returns how many it moved.
std::optional<std::string> Refused(const engine::json::Json& document, const std::string& key);
int Clamp(engine::json::Json& document, const std::string& key);

}  // namespace BalanceRanges
