#include "mapgen/ShippedMaps.h"

namespace mapgen {

namespace {

using Homes = decltype(MapPlan::homes);

MapPlan With(MapPlan plan, Homes homes, bool ridge = false, float heartland = 0) {
    plan.homes = homes;
    plan.ridge = ridge;
    plan.heartland = heartland;
    return plan;
}

}  // namespace

const std::vector<MapPlan>& ShippedMapPlans() {
    // file, name, regions, seed, coast, rivers, player's regions, each rival's regions; then
    // the homes of the player, rival 1 and rival 2 where they differ from bottom centre, top
    // left and top right, and the ridge and the heartland.
    static const std::vector<MapPlan> plans = {
        // An open vale, the first missions' field.
        {"map_00_green_vale.json", "Green Vale", 6, 1101, false, 0, 1, 1},
        // A river valley: one river from north to south, forded once.
        {"map_01_twin_rivers.json", "Twin Rivers", 9, 2203, false, 1, 1, 1},
        // A long coast with the sea at one side.
        {"map_02_salt_coast.json", "Salt Coast", 13, 3307, true, 0, 1, 2},
        // Marches along a river; the player starts in the north-west, the rivals in the east and
        // the south.
        With({"map_03_high_marches.json", "High Marches", 18, 4409, false, 1, 2, 2}, {{{0, 0}, {1, 0.5f}, {0.5f, 1}}}),
        // Fens along a river and the sea; the player starts in the north-east, the rivals in the
        // north-west and the south.
        With({"map_04_fenlands.json", "Fenlands", 24, 5503, true, 1, 2, 3}, {{{1, 0}, {0, 0}, {0.5f, 1}}}),
        // Three lands cut by two rivers, each crossed at one ford; the player starts in the
        // south-west, the rivals in the north-west and the south-east.
        With({"map_05_broken_crown.json", "Broken Crown", 31, 6607, false, 2, 2, 4}, {{{0, 1}, {0, 0}, {1, 1}}}),
        {"map_06_kingdom_of_ash.json", "Kingdom of Ash", 40, 7703, true, 2, 3, 5},
        // The lesson of a new player (the tutorial mission): small, one rival to buy from.
        {"map_07_first_fields.json", "First Fields", 7, 801, false, 0, 1, 1},
        // A mountain pass: highland across the middle; the player starts in the south-west
        // beside rival 2, rival 1 holds the north-east beyond the pass.
        With({"map_08_stone_gate.json", "Stone Gate", 20, 8803, false, 0, 2, 2}, {{{0, 1}, {1, 0}, {1, 1}}}, true),
        // Islands joined by fords: three channels and the sea cut the land into strips that
        // meet only at their fords; the player starts on the west side, the rivals on the east.
        With({"map_09_ford_isles.json", "Ford Isles", 22, 9911, true, 3, 2, 2}, {{{0, 0.5f}, {1, 0}, {1, 1}}}),
        // A crowded heartland of small regions around the middle, held by rival 1; the player
        // comes in from the north-west corner, rival 2 from the south-east.
        With({"map_10_crowded_heart.json", "Crowded Heart", 30, 10111, false, 0, 2, 3}, {{{0, 0}, {0.5f, 0.5f}, {1, 1}}},
             false, 0.45f),
    };
    return plans;
}

}  // namespace mapgen
