#include "monetization/MapRewardAdsButtons.h"

#include <string>

#include "campaign/GameData.h"
#include "campaign/Saturating.h"
#include "ui/Toast.h"

namespace {
const char* ResourceName(EFactoryType type) {
    switch (type) {
        case EFactoryType::GOLD: return "gold";
        case EFactoryType::WOOD: return "wood";
        case EFactoryType::IRON: return "iron";
        case EFactoryType::FOOD: return "food";
        default: return nullptr;
    }
}
}  // namespace

void MapRewardAdsButtons::AddReward() {
    std::string gained;
    for (const cost& c : inMapReward) {
        switch (c.Type) {
            case EFactoryType::GOLD: GameData::Gold(saturating::Add(GameData::Gold(), c.value)); break;
            case EFactoryType::WOOD: GameData::Wood(saturating::Add(GameData::Wood(), c.value)); break;
            case EFactoryType::IRON: GameData::Iron(saturating::Add(GameData::Iron(), c.value)); break;
            case EFactoryType::FOOD: GameData::Food(saturating::Add(GameData::Food(), c.value)); break;
            default: continue;
        }
        gained += (gained.empty() ? "+" : ", +") + std::to_string(c.value) + " " + ResourceName(c.Type);
    }
    // The counters in the bar run up to the new stocks; the line says where they came from.
    if (!gained.empty()) Toast::Show(gained);
}
