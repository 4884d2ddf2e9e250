#pragma once
// A mission's map: which map template to place and the owner and population of its regions.

#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"

struct RegionConfig {
    int32_t regionId = 0;
    int32_t ownerId = 0;
    int32_t population = 0;
};
REALMS_KEYED_FIELDS(RegionConfig, (regionId, "regionId"), (ownerId, "ownerId"), (population, "population"));

struct MapConfig {
    int32_t mapIndex = 0;  // position of the template in the map list
    std::vector<RegionConfig> regionConfig;
};
REALMS_KEYED_FIELDS(MapConfig, (mapIndex, "mapIndex"), (regionConfig, "regionConfig"));
