#pragma once
// The card balance of one army kind, and one row of a chest's card drop table.

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/ArmiesType.h"
#include "engine/json/Fields.h"

struct CardConfig {
    ArmiesType armiesType = ArmiesType::NONE;
    std::string name;
    int32_t basePower = 0;                   // power at card level 0
    std::vector<int32_t> grades;             // power added going from level i to i + 1
    std::vector<int32_t> gradesCost;         // cards consumed going from level i to i + 1
    std::vector<int32_t> gradesDiamondCost;  // diamonds paid going from level i to i + 1
};
REALMS_KEYED_FIELDS(CardConfig, (armiesType, "armiesType"), (name, "name"), (basePower, "basePower"),
                    (grades, "grades"), (gradesCost, "gradesCost"), (gradesDiamondCost, "gradesDiamondCost"));

struct CardDropConfig {
    ArmiesType armiesType = ArmiesType::NONE;
    float dropChange = 0;  // weight in the draw
    int32_t minCount = 0;  // cards given for sure
};
REALMS_KEYED_FIELDS(CardDropConfig, (armiesType, "armiesType"), (dropChange, "dropChange"),
                    (minCount, "minCount"));
