/*
 * Plays the player's economy forward on a copy, so plans can be tried without touching the
 * campaign. OfRealm takes a snapshot of stocks, production and people; Buy and EndYear then change
 * only that snapshot. EconomicGoals turns mission targets into amounts per resource and measures a
 * snapshot against them. The arrays share one slot order: gold, wood, iron, food.
 */
#include "sim/Forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/CampaignRules.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Saturating.h"

namespace sim {

namespace {

// Must match the slot order of Stocks: slot 0 is treated as gold and slot 3 as food by number
// further down.
constexpr std::array<EFactoryType, 4> kKinds{EFactoryType::GOLD, EFactoryType::WOOD, EFactoryType::IRON,
                                             EFactoryType::FOOD};

}  // namespace

// Without a ProgressController the people's rates keep the values a new Forecast starts with.
Forecast Forecast::OfRealm() {
    Forecast f;
    f.stock = {GameData::Gold(), GameData::Wood(), GameData::Iron(), GameData::Food()};
    for (size_t i = 0; i < kKinds.size(); ++i) {
        f.base[i] = ProgressController::GetBaseProduction(kKinds[i]);
        f.rate[i] = CampaignRules::RateOf(kKinds[i]);
    }
    f.people = ProgressController::SumPopulation(GameData::regions);
    if (const ProgressController* p = ProgressController::controller) {
        // Both divisors are held at 1 or more, because Production and Eaten divide by them.
        f.perGold = std::max(1.0f, p->populationForOneGoldRate);
        f.perFood = std::max(1, p->foodPerOnePopulation);
        f.growth = p->populationGrowRate;
    }
    return f;
}

// Gold alone also scales with the people: 250 people at perGold 100 and a base of 10 make 25, and
// a rate of 2 turns that into 50.
Stocks Forecast::Production() const {
    Stocks out{};
    for (size_t i = 0; i < out.size(); ++i) {
        int32_t sum = base[i];
        if (i == 0) sum = saturating::Truncate(static_cast<float>(people) / perGold * static_cast<float>(sum));
        out[i] = saturating::Truncate(rate[i] * static_cast<float>(sum));
    }
    return out;
}

// Food may come out negative: 50 grown and 80 eaten give -30.
Stocks Forecast::Income() const {
    Stocks out = Production();
    out[3] -= Eaten();
    return out;
}

// All or nothing: the price is drawn from a copy, kept only if no stock falls below zero. With 100
// gold, entries of 60 and 50 gold leave 40, then -10, so the purchase fails and the stock stays
// 100.
bool Forecast::Buy(EFactoryType kind, const UpgradeParams& upgrade) {
    const int32_t at = StockIndex(kind);
    if (at < 0) return false;
    Stocks after = stock;
    for (const cost& c : upgrade.Value) {
        const int32_t i = StockIndex(c.Type);
        if (i < 0) continue;
        after[static_cast<size_t>(i)] -= c.value;
        if (after[static_cast<size_t>(i)] < 0) return false;
    }
    stock = after;
    base[static_cast<size_t>(at)] = saturating::Add(base[static_cast<size_t>(at)], upgrade.baseProduction);
    rate[static_cast<size_t>(at)] += upgrade.addRate;
    return true;
}

// Whole division: 25 people at perFood 10 eat 2.
int64_t Forecast::Eaten() const { return people / perFood; }

// Production is taken before the people change, and the new harvest feeds them the same year. They
// grow only when food suffices; a remainder of exactly 0 counts as enough.
void Forecast::EndYear() {
    const Stocks made = Production();
    for (size_t i = 0; i < stock.size(); ++i) stock[i] += made[i];
    const int64_t left = stock[3] - Eaten();
    if (left < 0) {
        // Each missing unit of food costs perFood people: 200 people at 10 eat 20, so with 15 in
        // store 5 are missing and 150 remain.
        people = static_cast<int32_t>(std::max<int64_t>(0, people + perFood * left));
        stock[3] = 0;
    } else {
        stock[3] = left;
        people = saturating::Add(people, saturating::Truncate(growth * static_cast<float>(people)));
    }
}

EFactoryType ResourceOf(MissionType type) {
    switch (type) {
        case MissionType::CollectGold: case MissionType::AnnualGrowthGold: return EFactoryType::GOLD;
        case MissionType::CollectWood: case MissionType::AnnualGrowthWood: return EFactoryType::WOOD;
        case MissionType::CollectIron: case MissionType::AnnualGrowthIron: return EFactoryType::IRON;
        case MissionType::CollectFood: case MissionType::AnnualGrowthFood: return EFactoryType::FOOD;
        default: break;
    }
    // StockIndex must have no slot for this value, or targets of other types would count as
    // economic goals.
    return EFactoryType{0};
}

// A growth type absent from this list would be filed as an amount to collect.
bool IsGrowth(MissionType type) {
    return type == MissionType::AnnualGrowthGold || type == MissionType::AnnualGrowthWood ||
           type == MissionType::AnnualGrowthIron || type == MissionType::AnnualGrowthFood;
}

EconomicGoals::EconomicGoals(const std::vector<MissionTarget>& targets) {
    for (const MissionTarget& t : targets) {
        const int32_t i = StockIndex(ResourceOf(t.types));
        if (i < 0) continue;
        auto& g = (IsGrowth(t.types) ? growth : collect)[static_cast<size_t>(i)];
        // Of several targets on one resource the largest holds: 500 and 800 become 800.
        g = std::max<int64_t>(g, t.target);
    }
}

bool EconomicGoals::Any() const {
    return std::any_of(collect.begin(), collect.end(), [](int64_t g) { return g > 0; }) ||
           std::any_of(growth.begin(), growth.end(), [](int64_t g) { return g > 0; });
}

bool EconomicGoals::Grows() const {
    return std::any_of(growth.begin(), growth.end(), [](int64_t g) { return g > 0; });
}

// Growth is compared with Production, so food eaten does not count against it.
bool EconomicGoals::Met(const Forecast& f) const {
    const Stocks made = f.Production();
    for (size_t i = 0; i < collect.size(); ++i)
        if (f.stock[i] < collect[i] || made[i] < growth[i]) return false;
    return true;
}

double EconomicGoals::Progress(const Forecast& f) const { return Share(f, 1); }

double EconomicGoals::Margin(const Forecast& f) const { return Share(f, std::numeric_limits<double>::infinity()); }

// Averages the goals' shares. Holding 200 of 100 gold and making 25 of 50 wood gives 0.75 with a
// cap of 1, where surplus cannot hide a shortfall, and 1.25 uncapped. Without goals the result is
// 1.
double EconomicGoals::Share(const Forecast& f, double cap) const {
    const Stocks made = f.Production();
    double sum = 0;
    int32_t count = 0;
    for (size_t i = 0; i < collect.size(); ++i) {
        if (collect[i] > 0) sum += std::min(cap, static_cast<double>(f.stock[i]) / collect[i]), ++count;
        if (growth[i] > 0) sum += std::min(cap, static_cast<double>(made[i]) / growth[i]), ++count;
    }
    return count ? sum / count : 1;
}

}  // namespace sim
