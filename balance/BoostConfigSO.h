#pragma once
// Balance asset BoostConfigSO: the boosts of the store.
// Process-wide: created on first use from the shipped assets/balance/BoostConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <cstdint>
#include <vector>

#include "balance/Boost.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct BoostConfigSO : engine::json::JsonDataAsset<BoostConfigSO> {
    static constexpr const char* assetName = "BoostConfigSO";
    BoostConfigSO() : JsonDataAsset(assetName) {}

    std::vector<Boost> boosts;    // offered in the store
    int32_t maxActiveBoost = 0;  // the most boosts selectable for one mission

    static BoostConfigSO& Shared();
};
REALMS_KEYED_FIELDS(BoostConfigSO, (boosts, "boosts"), (maxActiveBoost, "maxActiveBoost"));
