#pragma once
// Balance asset MissionListSO: the missions of the campaign, in level order.
// Process-wide: created on first use from the shipped assets/balance/MissionListSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/MissionConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct MissionListSO : engine::json::JsonDataAsset<MissionListSO> {
    static constexpr const char* assetName = "MissionListSO";
    MissionListSO() : JsonDataAsset(assetName) {}

    std::vector<Mission> mission;  // a mission's index is its level id

    static MissionListSO& Shared();
};
REALMS_KEYED_FIELDS(MissionListSO, (mission, "mission"));
