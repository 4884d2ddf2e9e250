#pragma once
// A player who plays the economy well. Each year it:
//  - takes the free land on its border with the cheapest army that outmatches what stands
//    there, when the collected stocks then come no later, or still by the year limit; first
//    where land is what wins (a population target with the people fed, no economic target,
//    gold to collect), else after its upgrades;
//  - keeps its people fed (the food upgrade of the most food for its price);
//  - values every production upgrade by playing the economy forward to the year limit
//    (Forecast): for each upgrade, stacking it for the first few years, buying the cheapest
//    upgrade of the wood, iron or food its price runs short of, then saving. It makes the
//    first purchase of the best plan (the one that meets the economic targets soonest and
//    furthest beyond them, or comes nearest to them by the limit) and plans again; it buys
//    nothing when saving does as well. Without economic targets it buys the typical player's
//    upgrades, every food and gold one it can pay for;
//  - when a target asks it to hold out, take over, grow the people or grow the gold, raises
//    and marches armies and offers for regions as the typical player does (BotPlayer);
//    otherwise it only keeps one army at home in each region on a rival's border.
// It acts through the campaign's commands and draws no random numbers.

#include "sim/BotPlayer.h"
#include "sim/Forecast.h"

namespace sim {

class SkilledPlayer {
public:
    void PlayYear();

    // Buys the upgrades its forecast favours; how many it bought.
    int32_t BuyUpgrades();

private:
    // While the people eat more than the realm grows, the food upgrade of the most food for
    // its price: a starving realm loses the people its gold and its targets count.
    void FeedPeople();
    void GuardBorders();
    bool Military() const;  // a target that armies, land or regions bring nearer
    bool Peopled() const;   // a population target

    BotPlayer armies;  // its raising, marching and offers, and the saving plan they respect
    EconomicGoals goals;
};

}  // namespace sim
