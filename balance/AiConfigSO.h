#pragma once
// Balance asset AiConfigSO: the settings of the computer rivals, named by position from the missions.
// Process-wide: created on first use from the shipped assets/balance/AiConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/AiConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct AiConfigSO : engine::json::JsonDataAsset<AiConfigSO> {
    static constexpr const char* assetName = "AiConfigSO";
    AiConfigSO() : JsonDataAsset(assetName) {}

    std::vector<AiConfig> aiConfigs;

    static AiConfigSO& Shared();
};
REALMS_KEYED_FIELDS(AiConfigSO, (aiConfigs, "aiConfigs"));
