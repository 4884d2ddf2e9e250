#pragma once
// The four resources of a mission. The numbers are stored in balance documents and saves.

#include <cstdint>

#include "engine/json/EnumNames.h"

enum class EFactoryType : int32_t {
    GOLD = 100,
    WOOD = 200,
    IRON = 300,
    FOOD = 400,
};
REALMS_ENUM_NAMES(EFactoryType, GOLD, WOOD, IRON, FOOD);
