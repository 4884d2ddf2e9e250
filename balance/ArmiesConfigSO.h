#pragma once
// Balance asset ArmiesConfigSO: the prices of the player's armies.
// Process-wide: created on first use from the shipped assets/balance/ArmiesConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/ArmiesConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct ArmiesConfigSO : engine::json::JsonDataAsset<ArmiesConfigSO> {
    static constexpr const char* assetName = "ArmiesConfigSO";
    ArmiesConfigSO() : JsonDataAsset(assetName) {}

    std::vector<ArmiesConfig> armiesConfigs;

    static ArmiesConfigSO& Shared();
};
REALMS_KEYED_FIELDS(ArmiesConfigSO, (armiesConfigs, "armiesConfigs"));
