#include "monetization/MapRewardAdsButtons.h"

#include "campaign/GameData.h"
#include "campaign/Saturating.h"

void MapRewardAdsButtons::AddReward() {
    for (const cost& c : inMapReward) {
        switch (c.Type) {
            case EFactoryType::GOLD: GameData::Gold(saturating::Add(GameData::Gold(), c.value)); break;
            case EFactoryType::WOOD: GameData::Wood(saturating::Add(GameData::Wood(), c.value)); break;
            case EFactoryType::IRON: GameData::Iron(saturating::Add(GameData::Iron(), c.value)); break;
            case EFactoryType::FOOD: GameData::Food(saturating::Add(GameData::Food(), c.value)); break;
            default: break;
        }
    }
}
