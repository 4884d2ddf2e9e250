#pragma once
// The stocks a mission asks the realm to collect, and the test the bot puts a purchase to when
// it saves toward them: a purchase may use what is spare, never push the year end at which
// every collected stock is in to a later year.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "balance/Cost.h"
#include "balance/MissionConfig.h"
#include "campaign/EFactoryType.h"

namespace sim {

// One amount per resource, in the order gold, wood, iron, food.
using Stocks = std::array<int64_t, 4>;
// The position of a resource in Stocks; -1 for a value outside the four kinds.
int32_t StockIndex(EFactoryType kind);

class SavingPlan {
public:
    static constexpr int32_t kNever = 1 << 30;  // a stock short of its goal that does not grow

    SavingPlan() = default;
    // Keeps the collect targets of the list (the largest one per resource); the other kinds
    // of target ask for no savings.
    explicit SavingPlan(const std::vector<MissionTarget>& targets);
    // The targets of the mission being played: the mission controller's, else the balance's.
    static SavingPlan ForCurrentMission();

    bool Saving() const;  // the mission asks to collect some resource
    bool Collects(EFactoryType kind) const;

    // Year ends, at least 1, until every goal is met at once when the stocks change by
    // `income` a year; kNever when a goal is short and does not grow.
    int32_t YearsToGoal(const Stocks& stock, const Stocks& income) const;
    // Whether the stocks pay the price, and paying it while the yearly income grows by `gain`
    // brings the goal no later than it is now; or, with `within` above 0, still within that
    // many year ends.
    bool Allows(const Stocks& stock, const Stocks& income, const std::vector<cost>& price,
                const Stocks& gain = {}, int32_t within = 0) const;
    // Whether paying the price for `gain` brings the goal of `kind` alone in a year end sooner.
    bool Hastens(const Stocks& stock, const Stocks& income, const std::vector<cost>& price, const Stocks& gain,
                 EFactoryType kind) const;

private:
    int32_t YearsFor(size_t i, const Stocks& stock, const Stocks& income) const;
    // The stocks once the price is paid and the income once it has grown; false when the
    // stocks do not cover the price.
    static bool Pay(const std::vector<cost>& price, const Stocks& gain, Stocks& stock, Stocks& income);

    Stocks goal{};  // 0: nothing to collect of that resource
};

}  // namespace sim
