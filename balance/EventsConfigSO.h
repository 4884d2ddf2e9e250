#pragma once
// Balance asset EventsConfigSO: the random events' weights, strengths and texts.
// Process-wide: created on first use from the shipped assets/balance/EventsConfigSO.json, which has the
// same shape as its remote document; the balance loader may replace its lists at start.

#include <vector>

#include "balance/EventConfig.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonDataAsset.h"

struct EventsConfigSO : engine::json::JsonDataAsset<EventsConfigSO> {
    static constexpr const char* assetName = "EventsConfigSO";
    EventsConfigSO() : JsonDataAsset(assetName) {}

    std::vector<EventConfig> events;

    static EventsConfigSO& Shared();
};
REALMS_KEYED_FIELDS(EventsConfigSO, (events, "events"));
