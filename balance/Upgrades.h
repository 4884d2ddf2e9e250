#pragma once
// The production upgrades on offer for one resource kind.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/Cost.h"
#include "campaign/EFactoryType.h"
#include "engine/json/Fields.h"

struct UpgradeParams {
    std::string textName;
    int32_t baseProduction = 0;  // yearly production of the factory it adds
    float addRate = 0;           // added to the kind's production rate
    std::vector<cost> Value;     // the price
};
REALMS_KEYED_FIELDS(UpgradeParams, (textName, "textName"), (baseProduction, "baseProduction"),
                    (addRate, "addRate"), (Value, "Value"));

struct Upgrades {
    EFactoryType type = EFactoryType::GOLD;
    std::vector<UpgradeParams> updateParams;  // in display order
};
REALMS_KEYED_FIELDS(Upgrades, (type, "type"), (updateParams, "updateParams"));
