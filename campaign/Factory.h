#pragma once
// One production source of a mission: a resource kind and its yearly amount before the rate.

#include <cstdint>

#include "campaign/EFactoryType.h"

struct Factory {
    EFactoryType type = EFactoryType::GOLD;
    int32_t baseProduction = 0;

    Factory() = default;
    Factory(EFactoryType type_, int32_t prod) : type(type_), baseProduction(prod) {}
};
