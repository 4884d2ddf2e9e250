/*
 * Holds two fixed tables, one of number ranges and one of list lengths, and applies them to a
 * parsed balance document. A table row names its value by a path, and one recursive walk resolves
 * that path against the document for both reading and editing. Refused goes through At and
 * PastBound, changes nothing and stops at the first list that is too long. Clamp walks the
 * document itself and overwrites bad numbers in place. The tables are the only shared state and
 * stay constant once built, so neither function depends on the other having run.
 */
#include "balance/BalanceRanges.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace BalanceRanges {

using engine::json::Json;

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// Several rows share a key, so a search by key has to go through the whole table. In these rows
// the last text is null exactly where there is no upper bound.
const std::vector<Range>& Ranges() {
    constexpr double none = kNoMax;
    static const std::vector<Range> table = {
        {"MapConfigSO", "MapConfig", "mapConfig[].regionConfig[].population", 0, none, "negative population", nullptr},
        {"AiConfigSO", "AiConfig", "aiConfigs[].startGold", 0, none, "negative purse", nullptr},
        {"AiConfigSO", "AiConfig", "aiConfigs[].goldPerYear", 0, none, "negative income", nullptr},
        {"AiConfigSO", "AiConfig", "aiConfigs[].goldGrowRate", 0, none, "negative growth", nullptr},
        {"AiConfigSO", "AiConfig", "aiConfigs[].buyRegionCoef", 0, none, "negative price factor", nullptr},
        {"AiConfigSO", "AiConfig", "aiConfigs[].armiesParam[].spawnWeight", 0, none, "negative weight", nullptr},
        {"EventsConfigSO", "EventConfig", "events[].change", 0, 1, "negative weight", "a probability above 1"},
        {"EventsConfigSO", "EventConfig", "events[].value", 0, none, "negative strength", nullptr},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades[].updateParams[].addRate", 0, none, "negative rate", nullptr},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades[].updateParams[].baseProduction", 0, none, "negative production", nullptr},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades[].updateParams[].Value[].value", 0, none, "negative price", nullptr},
        {"BoostConfigSO", "BoostConfig", "boosts[].cost", 0, none, "negative price", nullptr},
        {"BoostConfigSO", "BoostConfig", "maxActiveBoost", 0, none, "negative boost count", nullptr},
        {"ArmiesConfigSO", "ArmiesConfig", "armiesConfigs[].Cost[].value", 0, none, "negative price", nullptr},
        {"CardConfigSO", "CardConfig", "cardConfig[].grades[]", 0, none, "negative value", nullptr},
        {"CardConfigSO", "CardConfig", "cardConfig[].gradesCost[]", 0, none, "negative value", nullptr},
        {"CardConfigSO", "CardConfig", "cardConfig[].gradesDiamondCost[]", 0, none, "negative value", nullptr},
        {"CardConfigSO", "CardConfig", "cardConfig[].basePower", 1, none, "an army needs a power above 0", nullptr},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].diamondDropChange", 0, 1, "negative weight", "a probability above 1"},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].maxCards", 0, none, "negative card count", nullptr},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].secondForOpen", 0, none, "negative timer", nullptr},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].fastOpenMinuteCost", 0, none, "negative price", nullptr},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].cardDropConfigs[].dropChange", 0, none, "negative weight", nullptr},
        {"ChestConfigSO", "ChestConfig", "chestDropConfigs[].dropChange", 0, 1, "negative weight", "a probability above 1"},
    };
    return table;
}

// A path here ends without "[]", so the walk hands over the list itself and not its records:
// "boosts" yields one array, while "boosts[].value" yields one array per boost. Only the upper
// bound is tested in this file; the lower one is plain data for other readers of the table.
const std::vector<ListBound>& ListBounds() {
    // Well above the shipped documents (30 missions, 13 rivals, 12 boosts, 40 regions a map).
    static const std::vector<ListBound> table = {
        {"MissionListSO", "MissionConfig", "mission", 1, 1000},
        {"MissionListSO", "MissionConfig", "mission[].missions", 0, 16},
        {"MissionListSO", "MissionConfig", "mission[].aiConfigsIndex", 0, 16},
        {"AiConfigSO", "AiConfig", "aiConfigs", 1, 1000},
        {"AiConfigSO", "AiConfig", "aiConfigs[].armiesParam", 0, 64},
        {"MapConfigSO", "MapConfig", "mapConfig", 1, 1000},
        {"MapConfigSO", "MapConfig", "mapConfig[].regionConfig", 0, 1000},
        {"EventsConfigSO", "EventConfig", "events", 0, 1000},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades", 1, 64},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades[].updateParams", 0, 1000},
        {"UpgradeConfigSO", "UpgradeConfig", "upgrades[].updateParams[].Value", 0, 16},
        {"BoostConfigSO", "BoostConfig", "boosts", 1, 200},
        {"BoostConfigSO", "BoostConfig", "boosts[].value", 0, 16},
        {"ArmiesConfigSO", "ArmiesConfig", "armiesConfigs", 1, 64},
        {"ArmiesConfigSO", "ArmiesConfig", "armiesConfigs[].Cost", 0, 16},
        {"CardConfigSO", "CardConfig", "cardConfig", 1, 64},
        {"CardConfigSO", "CardConfig", "cardConfig[].grades", 0, 1000},
        {"CardConfigSO", "CardConfig", "cardConfig[].gradesCost", 0, 1000},
        {"CardConfigSO", "CardConfig", "cardConfig[].gradesDiamondCost", 0, 1000},
        {"ChestConfigSO", "ChestConfig", "chestConfigs", 1, 64},
        {"ChestConfigSO", "ChestConfig", "chestConfigs[].cardDropConfigs", 0, 64},
        {"ChestConfigSO", "ChestConfig", "chestDropConfigs", 0, 64},
    };
    return table;
}

namespace {

// Resolves one path segment per call, starting at offset from, and builds the concrete path in at.
// J is const Json when called by At and plain Json when called by Clamp, so the visitor gets a
// reference it may or may not write through. For "aiConfigs[].goldPerYear" the first call takes
// "aiConfigs", then each record is walked again from offset 12 and visited as
// "aiConfigs[0].goldPerYear", "aiConfigs[1].goldPerYear" and so on.
template <typename J, typename Visit>
void Walk(J& node, const std::string& path, std::size_t from, const std::string& at, const Visit& visit) {
    if (!node.is_object()) return;
    const std::size_t dot = path.find('.', from);
    std::string member = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    // The suffix is cut off before the lookup because the document's member is called "grades",
    // not "grades[]".
    const bool list = member.size() > 2 && member.compare(member.size() - 2, 2, "[]") == 0;
    if (list) member.resize(member.size() - 2);
    const auto it = node.find(member);
    // An absent member ends this branch without a visit, so a missing value is neither reported
    // nor filled in.
    if (it == node.end()) return;
    const std::string here = at.empty() ? member : at + "." + member;
    auto& child = *it;
    if (!list) {
        // The last segment is visited whatever its type, null and arrays included, so each visitor
        // has to check the type itself.
        if (dot == std::string::npos) visit(child, here);
        else Walk(child, path, dot + 1, here, visit);
        return;
    }
    if (!child.is_array()) return;
    for (std::size_t i = 0; i < child.size(); ++i) {
        const std::string element = here + "[" + std::to_string(i) + "]";
        // A path may end in a list, as "cardConfig[].grades[]" does; then the elements themselves
        // are the values.
        if (dot == std::string::npos) visit(child[i], element);
        else Walk(child[i], path, dot + 1, element, visit);
    }
}

// "3" for a whole bound, else the shortest decimal.
std::string Number(double v) { return engine::json::Dump(Json(v == std::floor(v) ? Json(static_cast<int64_t>(v)) : Json(v))); }

}  // namespace

// The results point into document, so they are valid only while it is alive and its structure is
// unchanged.
std::vector<Found> At(const Json& document, const std::string& path) {
    std::vector<Found> found;
    Walk(document, path, 0, "", [&](const Json& value, const std::string& at) { found.push_back({&value, at}); });
    return found;
}

// The bound itself is allowed: 200 boosts pass and 201 do not. A value that is not an array gives
// no complaint here.
std::optional<std::string> PastBound(const ListBound& bound, const Found& list) {
    if (!list.value->is_array() || list.value->size() <= bound.max) return std::nullopt;
    return list.at + " holds " + std::to_string(list.value->size()) + " records, at most " + std::to_string(bound.max);
}

// Reports the first breach in table order. A key with no rows gives nothing, the same answer as a
// document within its bounds.
std::optional<std::string> Refused(const Json& document, const std::string& key) {
    for (const ListBound& bound : ListBounds()) {
        if (key != bound.key) continue;
        for (const Found& list : At(document, bound.path))
            if (auto past = PastBound(bound, list)) return past;
    }
    return std::nullopt;
}

// Writes only over single numbers or nulls and never resizes a container, so editing during the
// walk is safe for its iteration. A second call on the same document returns 0, since both bounds
// count as inside the range.
int Clamp(Json& document, const std::string& key) {
    int changed = 0;
    for (const Range& range : Ranges()) {
        if (key != range.key) continue;
        Walk(document, range.path, 0, "", [&](Json& value, const std::string& at) {
            // null is how a document writes NaN for a float: below every range.
            if (!value.is_number() && !value.is_null()) return;  // a wrong type is the reader's to refuse
            const double v = value.is_null() ? std::nan("") : value.get<double>();
            // Written as a negation because every comparison with NaN is false: a null basePower
            // therefore counts as low and becomes 1, where v < range.min would have let it
            // through.
            const bool low = !(v >= range.min);
            if (!low && !(v > range.max)) return;
            // The infinite maximum can't be picked, since no value exceeds it. Number relies on
            // that, as it casts whole bounds to an integer.
            const double bound = low ? range.min : range.max;
            engine::Debug::LogWarning("[BalanceLoader] \"" + key + "\" " + at + " " + engine::json::Dump(value) + " is " +
                                      (low ? "below " : "above ") + Number(bound) + ": read as " + Number(bound));
            // Comes after the warning, which still prints the old value. A whole bound is stored
            // as an integer: an event's change of 1.5 becomes 1, not 1.0.
            value = Json::parse(Number(bound));
            ++changed;
        });
    }
    return changed;
}

}  // namespace BalanceRanges
