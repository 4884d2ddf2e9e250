#pragma once
// Balance asset MapConfigSO: the mission maps and their per-region settings.
// Process-wide: created on first use from the shipped assets/balance/MapConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/MapConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct MapConfigSO : engine::json::JsonDataAsset<MapConfigSO> {
    static constexpr const char* assetName = "MapConfigSO";
    MapConfigSO() : JsonDataAsset(assetName) {}

    std::vector<MapConfig> mapConfig;

    static MapConfigSO& Shared();
};
REALMS_KEYED_FIELDS(MapConfigSO, (mapConfig, "mapConfig"));
