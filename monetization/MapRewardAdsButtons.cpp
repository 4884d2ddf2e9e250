/*
 * Pays out a watched map video by adding each entry's value to the running stock of its kind, so
 * gold entries of 50 and 30 together add 80.
 */
#include "monetization/MapRewardAdsButtons.h"

#include "campaign/GameData.h"

void MapRewardAdsButtons::AddReward() {
    for (const cost& c : inMapReward) {
        switch (c.Type) {
            case EFactoryType::GOLD: GameData::Gold(GameData::Gold() + c.value); break;
            case EFactoryType::WOOD: GameData::Wood(GameData::Wood() + c.value); break;
            case EFactoryType::IRON: GameData::Iron(GameData::Iron() + c.value); break;
            case EFactoryType::FOOD: GameData::Food(GameData::Food() + c.value); break;
            default: break;
        }
    }
}
