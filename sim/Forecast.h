#pragma once
// The realm's economy as figures the skilled player can play forward: the stocks, and per
// resource the sum of its factories and its rate, production as the year end computes it
// (gold also scaled by the population), food less what the people eat. Buying an upgrade adds
// its factory and its rate step, as the upgrade command does. The people eat at each year end
// and grow when fed or starve, as the year end has it; the map is held as it is.

#include <array>
#include <cstdint>
#include <vector>

#include "balance/MissionConfig.h"
#include "balance/Upgrades.h"
#include "campaign/EFactoryType.h"
#include "sim/SavingPlan.h"

namespace sim {

class Forecast {
public:
    // The realm in play now.
    static Forecast OfRealm();

    Stocks stock{};
    // In the year end's own number types, so that the forecast's figures are the game's.
    std::array<int32_t, 4> base{};  // the factories' yearly sum
    std::array<float, 4> rate{};
    int32_t people = 0;
    float perGold = 1000000;  // the population at which gold factories yield in full
    int32_t perFood = 100;    // people one food feeds a year
    float growth = 0;         // a fed population's yearly growth

    int64_t Eaten() const;

    Stocks Production() const;
    Stocks Income() const;  // production, food less what is eaten
    // Pays the price and adds the upgrade; false, changing nothing, when the stocks fall short.
    bool Buy(EFactoryType kind, const UpgradeParams& upgrade);
    void EndYear();
};

// The resource a collect or growth target counts; a value outside the four kinds for the
// other targets (StockIndex gives it -1).
EFactoryType ResourceOf(MissionType type);
bool IsGrowth(MissionType type);

// The economic targets of a mission: stocks to collect and yearly production to reach.
class EconomicGoals {
public:
    EconomicGoals() = default;
    explicit EconomicGoals(const std::vector<MissionTarget>& targets);

    bool Any() const;
    bool Grows() const;  // some yearly production to reach
    bool Met(const Forecast& f) const;
    // How far the forecast is toward every target, 0 to 1 (the mean of each target's share).
    double Progress(const Forecast& f) const;
    // The same without the cap: how far beyond the targets the forecast goes.
    double Margin(const Forecast& f) const;

private:
    double Share(const Forecast& f, double cap) const;

    Stocks collect{}, growth{};  // 0: no target of that resource
};

}  // namespace sim
