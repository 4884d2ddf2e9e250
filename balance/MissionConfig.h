#pragma once
// A mission of the campaign: its map, starting stocks and production, rivals, year limit and
// the targets that win it.

#include <cstdint>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"

enum class MissionType : int32_t {
    CollectGold = 100,
    CollectWood = 200,
    CollectIron = 300,
    CollectFood = 400,
    AnnualGrowthGold = 500,
    AnnualGrowthWood = 600,
    AnnualGrowthIron = 700,
    AnnualGrowthFood = 800,
    StatePopulation = 900,
    TakeOverContinent = 1000,
    HoldOutForYears = 1100,
};
REALMS_ENUM_NAMES(MissionType, CollectGold, CollectWood, CollectIron, CollectFood, AnnualGrowthGold, AnnualGrowthWood,
                  AnnualGrowthIron, AnnualGrowthFood, StatePopulation, TakeOverContinent, HoldOutForYears);

struct MissionTarget {
    MissionType types = MissionType{0};
    int32_t target = 0;
};
REALMS_KEYED_FIELDS(MissionTarget, (types, "types"), (target, "target"));

struct BaseResources {
    int32_t gold = 0;
    int32_t wood = 0;
    int32_t iron = 0;
    int32_t food = 0;
};
REALMS_KEYED_FIELDS(BaseResources, (gold, "gold"), (wood, "wood"), (iron, "iron"), (food, "food"));

struct BaseProduction {
    int32_t gold = 0;
    int32_t wood = 0;
    int32_t iron = 0;
    int32_t food = 0;
};
REALMS_KEYED_FIELDS(BaseProduction, (gold, "gold"), (wood, "wood"), (iron, "iron"), (food, "food"));

struct Mission {
    int32_t yearsLimit = 0;      // the last year: the year end that passes it fails the mission
    int32_t mapConfigId = 0;     // position in MapConfigSO.mapConfig
    bool isNewMap = false;       // mission map badge
    int32_t eventsConfigId = 0;  // kept with the record; the game does not read it
    int32_t markerId = 0;
    int32_t iconId = 0;
    int32_t gems = 0;            // diamonds for the first completion
    BaseResources baseResources;
    BaseProduction baseProduction;
    std::vector<MissionTarget> missions;  // all must be met at once
    std::vector<int32_t> aiConfigsIndex;  // entry n - 1: position of rival n's settings in AiConfigSO
};
REALMS_KEYED_FIELDS(Mission, (yearsLimit, "yearsLimit"), (mapConfigId, "mapConfigId"), (isNewMap, "isNewMap"),
                    (eventsConfigId, "eventsConfigId"), (markerId, "markerId"), (iconId, "iconId"),
                    (gems, "gems"), (baseResources, "baseResources"), (baseProduction, "baseProduction"),
                    (missions, "missions"), (aiConfigsIndex, "aiConfigsIndex"));
