#pragma once
// What the bots read of the realm in play: its stocks, their change at the next year end, the
// production an upgrade would add, the years left before the limit and the map around a
// region. Every figure comes from the campaign's own rules (ProgressController, CampaignRules).

#include <cstdint>
#include <vector>

#include "balance/Cost.h"
#include "balance/Upgrades.h"
#include "campaign/ArmiesType.h"
#include "campaign/EFactoryType.h"
#include "sim/SavingPlan.h"

class Region;

namespace sim {

// The stocks now.
Stocks Now();
// Their change at the next year end: production, and for food less what the realm eats.
Stocks Income();
// The yearly production an upgrade adds: its factory joins the kind's factories and its rate
// step multiplies them all.
Stocks UpgradeGain(EFactoryType kind, const UpgradeParams& upgrade);
// Year ends left before the mission's year limit passes, counting this year's.
int32_t YearsLeft();

bool IsRival(int32_t owner);     // rival 1 or 2
bool IsFreeLand(int32_t owner);  // neither the player's nor a rival's
bool BordersRival(const Region& region);
// The player's own army in some slot of the region.
bool HasArmy(Region& region);
// The power of the region's armies that are not the player's: what a marcher must beat.
int32_t Defence(Region& region);
// Whether one of the player's armies is already ordered into the region.
bool Targeted(const Region& target);

// The power of the player's card of that kind, as a raised army would have it.
int32_t PowerOf(ArmiesType kind);
// The price of raising an army of the kind; empty when the kind has no price.
const std::vector<cost>* PriceOf(ArmiesType kind);

}  // namespace sim

#include <functional>

namespace sim {

// Raises an army in a region of the realm and orders it into each free region on the border
// that no army of the player's is marching on: the first kind of `kinds` that outmatches what
// stands there, whose price the stocks cover and `allow` accepts for that region.
void TakeFreeLand(const std::vector<ArmiesType>& kinds, const std::function<bool(const std::vector<cost>&, const Region&)>& allow);

}  // namespace sim
