#pragma once
// Balance asset CardConfigSO: the card of every army kind.
// Process-wide: created on first use from the shipped assets/balance/CardConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/CardConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct CardConfigSO : engine::json::JsonDataAsset<CardConfigSO> {
    static constexpr const char* assetName = "CardConfigSO";
    CardConfigSO() : JsonDataAsset(assetName) {}

    std::vector<CardConfig> cardConfig;

    static CardConfigSO& Shared();
};
REALMS_KEYED_FIELDS(CardConfigSO, (cardConfig, "cardConfig"));
