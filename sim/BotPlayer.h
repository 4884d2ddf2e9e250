#pragma once
// A simple player for headless missions. Each year it makes the taps a player makes on the
// campaign screen, through the same operations: it buys the food and gold upgrades it can pay
// for, raises an army of the first kind of its deck it can pay for in each of its regions, orders every idle army of its own
// into a foreign neighbour, offers gold for a bordering rival region it can well afford, and
// ends the year. It draws no random numbers, so a seeded mission replays exactly.

#include <vector>

#include "campaign/ArmiesType.h"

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
    void RaiseAndMarch();
    void BuyRegions();
    void EndYear();
};

}  // namespace sim
