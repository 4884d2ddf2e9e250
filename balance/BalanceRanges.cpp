/*
 * Replaces negative prices, rates and weights in parsed documents by 0 and counts the changes.
 * Each Clamp overload walks the records of one type, builds the path of every member it checks and
 * passes value and path to a Check, which logs, overwrites and counts. Lists are edited in place
 * and keep their length and order, because positions carry meaning elsewhere. Members that no
 * overload names stay as they were parsed.
 */
#include "balance/BalanceRanges.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/json/Serializer.h"

namespace BalanceRanges {

namespace {

// Visits the values of one document, building the member path of each as it goes.
class Check {
public:
    // Keeps a reference, not a copy, so the document name must outlive the Check; in the Clamp
    // functions both last for the whole call.
    explicit Check(const std::string& document) : document_(document) {}

    template <typename T>
    void AtLeastZero(T& value, const std::string& path) {
        // NaN fails every ordering comparison, so value < 0 would let it through, while the
        // negated test catches it. -0.5 is bad; 0 and -0.0 pass.
        const bool bad = std::is_floating_point_v<T> ? !(value >= 0) : value < 0;  // NaN is bad too
        if (!bad) return;
        // Logged before the overwrite, so the line shows the value that arrived.
        engine::Debug::LogWarning("[BalanceLoader] \"" + document_ + "\" " + path + " " +
                                  engine::json::Dump(engine::json::ToTree(value)) + " is below 0: read as 0");
        value = T{};
        ++changed;
    }

    // For path "armiesConfigs[2].Cost", the second price is reported as
    // "armiesConfigs[2].Cost[1].value".
    void Prices(std::vector<cost>& prices, const std::string& path) {
        for (size_t i = 0; i < prices.size(); ++i) AtLeastZero(prices[i].value, Index(path, i) + ".value");
    }

    // For lists of plain numbers, where the path ends at the index because the element is the
    // value itself.
    template <typename T>
    void AllAtLeastZero(std::vector<T>& values, const std::string& path) {
        for (size_t i = 0; i < values.size(); ++i) AtLeastZero(values[i], Index(path, i));
    }

    static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // Counts values, not records: one rival with a negative startGold and a negative goldPerYear
    // adds 2.
    int changed = 0;

private:
    const std::string& document_;
};

}  // namespace

int Clamp(std::vector<AiConfig>& list, const std::string& document) {
    Check check(document);
    for (size_t i = 0; i < list.size(); ++i) {
        AiConfig& c = list[i];
        const std::string at = Check::Index("aiConfigs", i);
        check.AtLeastZero(c.startGold, at + ".startGold");
        check.AtLeastZero(c.goldPerYear, at + ".goldPerYear");
        check.AtLeastZero(c.goldGrowRate, at + ".goldGrowRate");
        check.AtLeastZero(c.buyRegionCoef, at + ".buyRegionCoef");
        // Of each army row only the weight is checked, so a cost of -1 keeps its meaning.
        for (size_t k = 0; k < c.armiesParam.size(); ++k)
            check.AtLeastZero(c.armiesParam[k].spawnWeight, Check::Index(at + ".armiesParam", k) + ".spawnWeight");
    }
    return check.changed;
}

int Clamp(std::vector<ArmiesConfig>& list, const std::string& document) {
    Check check(document);
    for (size_t i = 0; i < list.size(); ++i) check.Prices(list[i].Cost, Check::Index("armiesConfigs", i) + ".Cost");
    return check.changed;
}

int Clamp(std::vector<Upgrades>& list, const std::string& document) {
    Check check(document);
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t k = 0; k < list[i].updateParams.size(); ++k) {
            UpgradeParams& p = list[i].updateParams[k];
            // Nested calls build the path from the outside in: i = 0 and k = 1 give
            // "upgrades[0].updateParams[1]".
            const std::string at = Check::Index(Check::Index("upgrades", i) + ".updateParams", k);
            check.AtLeastZero(p.addRate, at + ".addRate");
            check.Prices(p.Value, at + ".Value");
        }
    }
    return check.changed;
}

int Clamp(std::vector<Boost>& list, const std::string& document) {
    Check check(document);
    // Only the price is checked; the numbers in the boost's value list pass unchanged.
    for (size_t i = 0; i < list.size(); ++i) check.AtLeastZero(list[i].cost, Check::Index("boosts", i) + ".cost");
    return check.changed;
}

int Clamp(std::vector<CardConfig>& list, const std::string& document) {
    Check check(document);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Check::Index("cardConfig", i);
        // A bad entry is zeroed, never removed, because entry i belongs to the step from level i
        // to i + 1 and a removal would shift the later prices.
        check.AllAtLeastZero(list[i].gradesCost, at + ".gradesCost");
        check.AllAtLeastZero(list[i].gradesDiamondCost, at + ".gradesDiamondCost");
    }
    return check.changed;
}

int Clamp(std::vector<ChestConfig>& list, const std::string& document) {
    Check check(document);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Check::Index("chestConfigs", i);
        check.AtLeastZero(list[i].fastOpenMinuteCost, at + ".fastOpenMinuteCost");
        // The weights are corrected one by one without rescaling the rest: -2, 3, 1 becomes 0, 3,
        // 1. minCount is not touched.
        for (size_t k = 0; k < list[i].cardDropConfigs.size(); ++k)
            check.AtLeastZero(list[i].cardDropConfigs[k].dropChange, Check::Index(at + ".cardDropConfigs", k) + ".dropChange");
    }
    return check.changed;
}

int Clamp(std::vector<EventConfig>& list, const std::string& document) {
    Check check(document);
    // An event with a negative change stays in the list with 0, so a lookup by its id still finds
    // it.
    for (size_t i = 0; i < list.size(); ++i) check.AtLeastZero(list[i].change, Check::Index("events", i) + ".change");
    return check.changed;
}

}  // namespace BalanceRanges
