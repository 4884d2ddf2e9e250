#include "mapgen/ShippedMaps.h"

namespace mapgen {

const std::vector<MapPlan>& ShippedMapPlans() {
    // file, name, regions, seed, coast, rivers, player's regions, each rival's regions
    static const std::vector<MapPlan> plans = {
        {"map_00_green_vale.json", "Green Vale", 6, 1101, false, 0, 1, 1},
        {"map_01_twin_rivers.json", "Twin Rivers", 9, 2203, false, 1, 1, 1},
        {"map_02_salt_coast.json", "Salt Coast", 13, 3307, true, 0, 1, 2},
        {"map_03_high_marches.json", "High Marches", 18, 4409, false, 1, 2, 2},
        {"map_04_fenlands.json", "Fenlands", 24, 5503, true, 1, 2, 3},
        {"map_05_broken_crown.json", "Broken Crown", 31, 6607, false, 2, 2, 4},
        {"map_06_kingdom_of_ash.json", "Kingdom of Ash", 40, 7703, true, 2, 3, 5},
        // The lesson of a new player (the tutorial mission): small, one rival to buy from.
        {"map_07_first_fields.json", "First Fields", 7, 801, false, 0, 1, 1},
    };
    return plans;
}

}  // namespace mapgen
