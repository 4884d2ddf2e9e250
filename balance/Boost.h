#pragma once
// A boost: a one-use advantage bought with diamonds and taken into a mission.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/Fields.h"

enum class EBoostType : int32_t {
    TAKE_GOLD = 101,
    TAKE_WOOD = 102,
    TAKE_IRON = 103,
    TAKE_FOOD = 104,
    MULTIPLUY_GOLD = 201,
    MULTIPLUY_WOOD = 202,
    MULTIPLUY_IRON = 203,
    MULTIPLUY_FOOD = 204,
    EVENT_DISABLE = 301,
    BALANCE_ADD_POPULATION_GROW_RATE = 401,
    AI_INACTIVE = 501,
    AI_ARMIES_SABOTAGE = 502,
};
REALMS_ENUM_NAMES(EBoostType, TAKE_GOLD, TAKE_WOOD, TAKE_IRON, TAKE_FOOD, MULTIPLUY_GOLD, MULTIPLUY_WOOD, MULTIPLUY_IRON,
                  MULTIPLUY_FOOD, EVENT_DISABLE, BALANCE_ADD_POPULATION_GROW_RATE, AI_INACTIVE, AI_ARMIES_SABOTAGE);

struct Boost {
    std::string name;
    int32_t id = 0;
    EBoostType type = EBoostType{0};
    std::vector<float> value;  // value[0] always used; value[1] only by the sabotage
    int32_t iconId = 0;
    int32_t cost = 0;          // diamonds

    // Inventory searches compare everything but the values.
    friend bool operator==(const Boost& a, const Boost& b) {
        return a.name == b.name && a.id == b.id && a.type == b.type && a.iconId == b.iconId && a.cost == b.cost;
    }
};
REALMS_KEYED_FIELDS(Boost, (name, "name"), (id, "id"), (type, "type"), (value, "value"), (iconId, "iconId"),
                    (cost, "cost"));
