#pragma once
// The balance of one random event: its weight, strength, text and icon.

#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

struct EventConfig {
    bool isActive = false;
    int32_t eventId = 0;  // the key an event component names
    float change = 0;     // weight: the yearly chance while the weights add up to 1 or less
    float value = 0;      // strength, a fraction
    std::string text;     // shown in the year result
    int32_t iconId = 0;
};
REALMS_KEYED_FIELDS(EventConfig, (isActive, "isActive"), (eventId, "eventId"), (change, "change"),
                    (value, "value"), (text, "text"), (iconId, "iconId"));
