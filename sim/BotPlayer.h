#pragma once
// A simple player for headless missions. Each year it gives the commands a player gives on
// the campaign screen (campaign/Commands.h), asking their checks first: it buys the food and gold upgrades it can pay
// for, raises an army of the first kind of its deck it can pay for in each of its regions, orders every idle army of its own
// into a foreign neighbour, offers a rival its asking price for a bordering region it can well
// afford, and ends the year. It draws no random numbers, so a seeded mission replays exactly.
// What the game decides (a rival's asking price, a production rate) it asks the campaign's own
// rules (CampaignRules), never a copy of them.
//
// When the mission asks to collect a resource, it saves: a purchase may only use what is
// spare, so that the year end at which every collected stock is in comes no later (SavingPlan).
// A region on a rival's border then keeps one army at home, raised from the savings if need
// be while the goal still fits in the year limit, and the upgrades it buys are the ones that
// bring a goal nearer or pay for themselves before the year limit.

#include <vector>

#include "balance/Upgrades.h"
#include "campaign/ArmiesType.h"
#include "sim/SavingPlan.h"


namespace sim {

class BotPlayer {
public:
    // The share of its gold the bot spends at most on one region purchase.
    float maxPurchaseShare = 0.5f;

    // One year: the taps, then the end-of-year button.
    void PlayYear();

    // The army kinds it raises, in the order it tries them: the priced kinds of the player's
    // active deck, or every priced kind when the scene has no card service.
    static std::vector<ArmiesType> DeckKinds();

    void BuyUpgrades();
    // Without a collect target: every food and gold upgrade. Saving: one that brings the goal
    // no later and either brings its own resource's goal in a year sooner, or is of gold (or of
    // food while the realm eats more than it grows) and earns back its own price before the
    // year limit.
    bool WantsUpgrade(EFactoryType kind, const UpgradeParams& upgrade) const;
    void RaiseAndMarch();
    void BuyRegions();
    void EndYear();

    // The current mission's collect targets, read at the start of every year.
    SavingPlan plan;
};

}  // namespace sim
