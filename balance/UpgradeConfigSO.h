#pragma once
// Balance asset UpgradeConfigSO: the production upgrades on offer, one record per resource kind.
// Process-wide: created on first use from the shipped assets/balance/UpgradeConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/Upgrades.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct UpgradeConfigSO : engine::json::JsonDataAsset<UpgradeConfigSO> {
    static constexpr const char* assetName = "UpgradeConfigSO";
    UpgradeConfigSO() : JsonDataAsset(assetName) {}

    std::vector<Upgrades> upgrades;

    static UpgradeConfigSO& Shared();
};
REALMS_KEYED_FIELDS(UpgradeConfigSO, (upgrades, "upgrades"));
