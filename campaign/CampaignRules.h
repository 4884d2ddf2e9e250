#pragma once
// The rules the campaign decides by, written once: the game's components apply them and the
// bot of `realms sim` asks them before it acts, so a simulated mission can never follow rules
// of its own.

#include <cstdint>
#include <optional>

#include "campaign/EFactoryType.h"

class AiController;
class Region;

namespace CampaignRules {

// The least offer a rival takes for a region: offers of 1000 gold or less are never taken,
// whatever the price.
inline constexpr int32_t kLeastOffer = 1001;

// The gold a rival puts on a region: population ÷ (populationForOneGoldRate ÷ 100) ×
// buyRegionCoef, in single precision (population × coef ÷ 10000 with the default setting).
float RegionPrice(const AiController& ai, const Region& region);

// Whether the rival sells the region for `sum`: an offer of more than 1000 that covers the
// region's price on top of the rival's whole purse, compared in single precision.
bool AcceptsOffer(const AiController& ai, const Region& region, int32_t sum);

// The smallest offer the rival accepts for the region, or none when no int32 offer would do.
std::optional<int32_t> AskingPrice(const AiController& ai, const Region& region);

// The production rate in force for a resource kind (1 at mission start), and an upgrade's step.
float RateOf(EFactoryType kind);
void RaiseRate(EFactoryType kind, float addRate);

}  // namespace CampaignRules
