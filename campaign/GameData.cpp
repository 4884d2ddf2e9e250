/*
 * Defines the mission state as static members and registers one reset that puts them back to their
 * starting values: year 1, stocks at 0, no regions or factories, rates of 1.
 */
#include "campaign/GameData.h"

#include "engine/core/StaticReset.h"

int32_t GameData::_currenYear = 1;
int32_t GameData::_gold = 0;
int32_t GameData::_wood = 0;
int32_t GameData::_iron = 0;
int32_t GameData::_food = 0;

std::vector<engine::Ref<Region>> GameData::regions;

std::vector<Factory> GameData::goldFactory;
std::vector<Factory> GameData::woodFactory;
std::vector<Factory> GameData::ironFactory;
std::vector<Factory> GameData::foodFactory;

float GameData::goldRate = 1;
float GameData::woodRate = 1;
float GameData::ironRate = 1;
float GameData::foodRate = 1;
// A new static member needs its line here too, or its value carries over from one mission into the
// next.
static const engine::StaticReset resetStatics("GameData", [] {
    GameData::currenYear(1);
    GameData::Gold(0);
    GameData::Wood(0);
    GameData::Iron(0);
    GameData::Food(0);
    GameData::regions.clear();
    for (auto* list : {&GameData::goldFactory, &GameData::woodFactory, &GameData::ironFactory, &GameData::foodFactory})
        list->clear();
    GameData::goldRate = GameData::woodRate = GameData::ironRate = GameData::foodRate = 1;
});

// The resource bar sits above the mission state and follows the year itself, each frame
// before drawing.
void GameData::currenYear(int32_t value) { _currenYear = value; }
