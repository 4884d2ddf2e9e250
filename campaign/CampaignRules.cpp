#include "campaign/CampaignRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/AiController.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"

namespace CampaignRules {

namespace {

float* RateField(EFactoryType kind) {
    switch (kind) {
        case EFactoryType::GOLD: return &GameData::goldRate;
        case EFactoryType::WOOD: return &GameData::woodRate;
        case EFactoryType::IRON: return &GameData::ironRate;
        case EFactoryType::FOOD: return &GameData::foodRate;
    }
    return nullptr;
}

}  // namespace

float RegionPrice(const AiController& ai, const Region& region) {
    const ProgressController* progress = ProgressController::controller;
    const float perGold = progress ? progress->populationForOneGoldRate : 1000000.0f;
    return static_cast<float>(region.regionPopulation) / (perGold / 100.0f) * static_cast<float>(ai.buyRegionCoef);
}

bool AcceptsOffer(const AiController& ai, const Region& region, int32_t sum) {
    if (sum < kLeastOffer) return false;
    return RegionPrice(ai, region) + static_cast<float>(ai.Gold) <= static_cast<float>(sum);
}

std::optional<int32_t> AskingPrice(const AiController& ai, const Region& region) {
    const float need = RegionPrice(ai, region) + static_cast<float>(ai.Gold);
    if (std::isnan(need)) return std::nullopt;
    // The ceiling of the need is taken. Past 2^24 a float no longer holds every whole number,
    // and a few offers below the ceiling read as the same float: step down to the least of
    // them (at most 64 steps, at the top of the int32 range).
    const double ceiling = std::max<double>(std::ceil(static_cast<double>(need)), kLeastOffer);
    int32_t offer = static_cast<int32_t>(std::min<double>(ceiling, std::numeric_limits<int32_t>::max()));
    if (!AcceptsOffer(ai, region, offer)) return std::nullopt;
    while (offer > kLeastOffer && AcceptsOffer(ai, region, offer - 1)) --offer;
    return offer;
}

float RateOf(EFactoryType kind) {
    const float* rate = RateField(kind);
    return rate ? *rate : 0.0f;
}

void RaiseRate(EFactoryType kind, float addRate) {
    if (float* rate = RateField(kind)) *rate += addRate;
}

}  // namespace CampaignRules
