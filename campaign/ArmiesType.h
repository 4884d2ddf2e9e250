#pragma once
// The army kinds. The numbers are stored in balance documents and saves.

#include <cstdint>

#include "engine/json/EnumNames.h"

enum class ArmiesType : int32_t {
    NONE = 0,
    VILLAGER = 1,
    SWORDMAN = 2,
    ARCHERS = 3,
    BERSERK = 4,
    WHITCH = 5,
    MAGE = 6,
    BOMBER = 7,
    ARCHMAGE = 8,
};
REALMS_ENUM_NAMES(ArmiesType, NONE, VILLAGER, SWORDMAN, ARCHERS, BERSERK, WHITCH, MAGE, BOMBER, ARCHMAGE);
