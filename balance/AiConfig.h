#pragma once
// The settings of one computer rival and the army kinds it can raise.

#include <cstdint>
#include <vector>

#include "campaign/ArmiesType.h"
#include "engine/json/Fields.h"

struct ArmiesParam {
    ArmiesType armiesType = ArmiesType::NONE;
    int32_t armyPower = 0;
    float spawnWeight = 0;
    int32_t cost = 0;  // gold; 0 or less: never raised
    bool operator==(const ArmiesParam&) const = default;
};
REALMS_KEYED_FIELDS(ArmiesParam, (armiesType, "armiesType"), (armyPower, "armyPower"),
                    (spawnWeight, "spawnWeight"), (cost, "cost"));

struct AiConfig {
    int32_t waitTime = 0;            // first year at whose end the rival acts
    int32_t armyCreateActivity = 0;  // bound of the armies it tries to raise per year
    int32_t armyMoveActivity = 0;    // most armies looked at per march attempt
    int32_t maxArmies = 0;           // -1 marks "no settings for this rival"
    int32_t startGold = 0;
    int32_t goldPerYear = 0;
    float goldGrowRate = 0;
    int32_t buyRegionCoef = 0;
    std::vector<ArmiesParam> armiesParam;
};
REALMS_KEYED_FIELDS(AiConfig, (waitTime, "waitTime"), (armyCreateActivity, "armyCreateActivity"),
                    (armyMoveActivity, "armyMoveActivity"), (maxArmies, "maxArmies"),
                    (startGold, "startGold"), (goldPerYear, "goldPerYear"), (goldGrowRate, "goldGrowRate"),
                    (buyRegionCoef, "buyRegionCoef"), (armiesParam, "armiesParam"));
