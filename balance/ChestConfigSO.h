#pragma once
// Balance asset ChestConfigSO: the chest types and the chest drop table.
// Process-wide: created on first use from the shipped assets/balance/ChestConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/ChestConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct ChestConfigSO : engine::json::JsonDataAsset<ChestConfigSO> {
    static constexpr const char* assetName = "ChestConfigSO";
    ChestConfigSO() : JsonDataAsset(assetName) {}

    std::vector<ChestConfig> chestConfigs;
    std::vector<ChestDropConfig> chestDropConfigs;

    static ChestConfigSO& Shared();
};
REALMS_KEYED_FIELDS(ChestConfigSO, (chestConfigs, "chestConfigs"), (chestDropConfigs, "chestDropConfigs"));
