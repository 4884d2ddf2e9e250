/*
 * Turns chest and boost types into text, one switch for each enum. Both functions fall back to the
 * decimal number for a value that matches no case, so the result is never empty.
 */
#include "progression/EnumNames.h"

namespace progression {

std::string ChestTypeName(ChestType type) {
    // There is no default case, which lets compilers warn when a new enumerator is left out here.
    switch (type) {
        case ChestType::NONE: return "NONE";
        case ChestType::IRON: return "IRON";
        case ChestType::STEEL: return "STEEL";
        case ChestType::NEFRIT: return "NEFRIT";
        case ChestType::CRYSTAL: return "CRYSTAL";
        case ChestType::SPIKED: return "SPIKED";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string BoostTypeName(EBoostType type) {
    switch (type) {
        case EBoostType::TAKE_GOLD: return "TAKE_GOLD";
        case EBoostType::TAKE_WOOD: return "TAKE_WOOD";
        case EBoostType::TAKE_IRON: return "TAKE_IRON";
        case EBoostType::TAKE_FOOD: return "TAKE_FOOD";
        // The texts repeat the enumerators letter for letter, unusual spelling included, so
        // changing one alone would make them differ.
        case EBoostType::MULTIPLUY_GOLD: return "MULTIPLUY_GOLD";
        case EBoostType::MULTIPLUY_WOOD: return "MULTIPLUY_WOOD";
        case EBoostType::MULTIPLUY_IRON: return "MULTIPLUY_IRON";
        case EBoostType::MULTIPLUY_FOOD: return "MULTIPLUY_FOOD";
        case EBoostType::EVENT_DISABLE: return "EVENT_DISABLE";
        case EBoostType::BALANCE_ADD_POPULATION_GROW_RATE: return "BALANCE_ADD_POPULATION_GROW_RATE";
        case EBoostType::AI_INACTIVE: return "AI_INACTIVE";
        case EBoostType::AI_ARMIES_SABOTAGE: return "AI_ARMIES_SABOTAGE";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace progression
