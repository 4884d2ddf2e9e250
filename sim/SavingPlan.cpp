/*
 * Judges whether a purchase delays the mission's collect targets. A plan holds one goal per stock,
 * and its questions compare the years to the goals before a purchase with the years after it. Pay
 * works out the stocks and income after the purchase on copies, and YearsFor turns them into a
 * number of year ends. The arrays share the order given by StockIndex.
 */
#include "sim/SavingPlan.h"

#include <algorithm>

#include "balance/BalanceManager.h"
#include "campaign/MissionController.h"

namespace sim {

int32_t StockIndex(EFactoryType kind) {
    switch (kind) {
        case EFactoryType::GOLD: return 0;
        case EFactoryType::WOOD: return 1;
        case EFactoryType::IRON: return 2;
        case EFactoryType::FOOD: return 3;
    }
    return -1;
}

SavingPlan::SavingPlan(const std::vector<MissionTarget>& targets) {
    for (const MissionTarget& t : targets) {
        // CollectGold .. CollectFood share their numbers with the resource kinds.
        const int32_t i = StockIndex(static_cast<EFactoryType>(t.types));
        // Two targets for one resource keep the larger: 300 and 500 give a goal of 500, not 800.
        if (i >= 0) goal[static_cast<size_t>(i)] = std::max<int64_t>(goal[static_cast<size_t>(i)], t.target);
    }
}

SavingPlan SavingPlan::ForCurrentMission() {
    if (const MissionController* c = MissionController::controller; c && c->mission) return SavingPlan(c->GetMissionsTarget());
    const Mission* mission = BalanceManager::GetMissionConfig();
    return mission ? SavingPlan(mission->missions) : SavingPlan();
}

bool SavingPlan::Saving() const {
    return std::any_of(goal.begin(), goal.end(), [](int64_t g) { return g > 0; });
}

bool SavingPlan::Collects(EFactoryType kind) const {
    const int32_t i = StockIndex(kind);
    return i >= 0 && goal[static_cast<size_t>(i)] > 0;
}

int32_t SavingPlan::YearsFor(size_t i, const Stocks& stock, const Stocks& income) const {
    // Targets are checked at the year end, after the year's production: 1 at the least.
    if (goal[i] <= 0 || stock[i] + income[i] >= goal[i]) return 1;
    // The goal is out of reach this year and the stock does not grow, so dividing by the income
    // would be meaningless.
    if (income[i] <= 0) return kNever;
    // Division rounded up: goal 100, stock 30 and income 20 give (70 + 19) / 20 = 4, as three
    // years reach only 90. The cap is applied in 64 bits, before the narrowing.
    return static_cast<int32_t>(std::min<int64_t>((goal[i] - stock[i] + income[i] - 1) / income[i], kNever));
}

int32_t SavingPlan::YearsToGoal(const Stocks& stock, const Stocks& income) const {
    int32_t years = 1;
    // The goals fill side by side, so the slowest one decides.
    for (size_t i = 0; i < goal.size(); ++i) years = std::max(years, YearsFor(i, stock, income));
    return years;
}

// Changes stock and income in place and may stop halfway when a stock runs short, so callers pass
// copies and drop them on false.
bool SavingPlan::Pay(const std::vector<cost>& price, const Stocks& gain, Stocks& stock, Stocks& income) {
    for (size_t i = 0; i < income.size(); ++i) income[i] += gain[i];
    for (const cost& c : price) {
        const int32_t i = StockIndex(c.Type);
        if (i < 0) continue;
        stock[static_cast<size_t>(i)] -= c.value;
        if (stock[static_cast<size_t>(i)] < 0) return false;
    }
    return true;
}

bool SavingPlan::Allows(const Stocks& stock, const Stocks& income, const std::vector<cost>& price,
                        const Stocks& gain, int32_t within) const {
    Stocks left = stock, grown = income;
    if (!Pay(price, gain, left, grown)) return false;
    // If the goals are 5 years off and a purchase makes that 6, it is refused by default but
    // allowed with within at 8.
    return YearsToGoal(left, grown) <= (within > 0 ? within : YearsToGoal(stock, income));
}

bool SavingPlan::Hastens(const Stocks& stock, const Stocks& income, const std::vector<cost>& price,
                         const Stocks& gain, EFactoryType kind) const {
    const int32_t i = StockIndex(kind);
    Stocks left = stock, grown = income;
    if (i < 0 || !Pay(price, gain, left, grown)) return false;
    const auto k = static_cast<size_t>(i);
    // Strictly fewer whole years: a gain that leaves the count at 4 does not qualify, nor does a
    // kind without a goal, which counts 1 both times.
    return YearsFor(k, left, grown) < YearsFor(k, stock, income);
}

}  // namespace sim
