#pragma once
// One price entry: an amount of one resource. Army prices and production upgrades use it.

#include <cstdint>

#include "campaign/EFactoryType.h"
#include "engine/json/Fields.h"

struct cost {
    EFactoryType Type = EFactoryType::GOLD;
    int32_t value = 0;
};
REALMS_KEYED_FIELDS(cost, (Type, "Type"), (value, "value"));
