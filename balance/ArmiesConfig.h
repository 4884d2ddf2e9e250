#pragma once
// The price of raising one army of a kind.

#include <vector>

#include "balance/Cost.h"
#include "campaign/ArmiesType.h"
#include "engine/json/Fields.h"

struct ArmiesConfig {
    ArmiesType armiesType = ArmiesType::NONE;
    std::vector<cost> Cost;
};
REALMS_KEYED_FIELDS(ArmiesConfig, (armiesType, "armiesType"), (Cost, "Cost"));
