#pragma once
// A player who plays the economy well. Each year it:
//  - takes the free land on its border early, with the cheapest army that outmatches what
//    stands there, as long as the mission's collected stocks are still in by the year limit;
//  - values every production upgrade by playing the economy forward to the year limit
//    (Forecast): for each upgrade, stacking it for the first few years and then saving. It
//    buys the upgrade of the best plan (the one that meets the economic targets soonest, or
//    comes nearest to them by the limit, or without such targets leaves the most in store
//    after its payback years) while that plan begins by buying, and buys nothing when
//    saving does as well;
//  - when a target asks it to hold out, take over or grow the people, raises and marches
//    armies and offers for regions as the typical player does (BotPlayer); otherwise it only
//    keeps one army at home in each region on a rival's border.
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
