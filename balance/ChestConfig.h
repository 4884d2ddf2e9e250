#pragma once
// The chest balance: what each chest type gives and how long it takes to open, and the table
// that decides which chest a won mission gives.

#include <cstdint>
#include <vector>

#include "balance/CardConfig.h"
#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"

enum class ChestType : int32_t {
    NONE = 0,
    IRON = 1,
    STEEL = 2,
    NEFRIT = 3,
    CRYSTAL = 4,
    SPIKED = 5,
};
REALMS_ENUM_NAMES(ChestType, NONE, IRON, STEEL, NEFRIT, CRYSTAL, SPIKED);

struct ChestConfig {
    ChestType chestType = ChestType::NONE;
    int32_t minDiamond = 0;          // included
    int32_t maxDiamond = 0;          // excluded; 0 or less: no diamonds
    float diamondDropChange = 0;     // 0..1
    int32_t maxCards = 0;            // guaranteed cards included
    std::vector<CardDropConfig> cardDropConfigs;
    float secondForOpen = 0;         // unlock time; 0 or less opens at once
    float fastOpenMinuteCost = 0;    // diamonds per remaining minute
};
REALMS_KEYED_FIELDS(ChestConfig, (chestType, "chestType"), (minDiamond, "minDiamond"),
                    (maxDiamond, "maxDiamond"), (diamondDropChange, "diamondDropChange"),
                    (maxCards, "maxCards"), (cardDropConfigs, "cardDropConfigs"),
                    (secondForOpen, "secondForOpen"), (fastOpenMinuteCost, "fastOpenMinuteCost"));

struct ChestDropConfig {
    ChestType chestType = ChestType::NONE;
    float dropChange = 0;  // the rows add up to at most 1; the rest is "no chest"
};
REALMS_KEYED_FIELDS(ChestDropConfig, (chestType, "chestType"), (dropChange, "dropChange"));
