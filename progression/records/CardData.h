#pragma once
// The player's card of one army kind.

#include <cstdint>

#include "campaign/ArmiesType.h"
#include "engine/json/Fields.h"

struct CardData {
    ArmiesType armiesType = ArmiesType::NONE;
    int32_t cardsCount = 0;  // held and not yet spent on upgrades
    int32_t level = 0;       // 0 when first acquired
};
REALMS_KEYED_FIELDS(CardData, (armiesType, "armiesType"), (cardsCount, "cardsCount"), (level, "level"));
