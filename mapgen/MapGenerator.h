#pragma once
// Our map generator. A map is a set of relaxed Voronoi cells (a few Lloyd steps, so cells come
// out round and of like size) inside a portrait frame. A coast turns the cells along one side
// into sea; rivers run along cell borders and cut the links they cross, but for one ford each.
// A ridge of mountains across the middle cuts every link it crosses but one, the pass; a
// heartland crowds small regions into the middle of the map and leaves the borderlands wide.
// The land cells become regions: ids from the top of the map down, unique names, three army
// stand points each with room for a token, links between cells that share a border, and
// default owners (the player and the two rivals grown from their home points, the rest
// neutral) and populations.
//
// Everything comes from the plan's seed through the engine's bit-exact random source, and the
// coordinates are rounded to a tenth, so a plan gives the same map on every machine.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "campaign/MapTemplate.h"

namespace mapgen {

struct MapPlan {
    std::string file;        // the file name under assets/maps
    std::string name;        // the map's display name
    int32_t regions = 6;     // land regions
    uint64_t seed = 1;
    bool coast = false;      // sea along one side
    int32_t rivers = 0;      // 0 to 3
    int32_t playerRegions = 1;
    int32_t rivalRegions = 1;  // each of the two rivals
    float width = 1080, height = 1320;
    // Where the player's, rival 1's and rival 2's realms start, as fractions of the frame
    // (0, 0 is the top left): each realm grows from the region nearest its point.
    std::array<std::array<float, 2>, 3> homes = {{{0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}};
    bool ridge = false;      // mountains across the middle, crossed at one pass
    float heartland = 0;     // 0: regions of like size; up to 1: ever smaller toward the centre
};

// The owner id of a region that belongs to no one in particular: no rival acts for it.
constexpr int32_t kNeutralOwner = 3;
// An army token's size on the map, centred on its stand point.
constexpr float kTokenWidth = 64, kTokenHeight = 76;

// The map of a plan; throws std::runtime_error when no attempt from the seed gives a sound map.
MapTemplate Generate(const MapPlan& plan);

// What keeps a generated map from shipping, beyond MapTemplate::Faults: outlines that cross
// themselves or each other, stand points whose token would stick out of the region, a map
// that falls apart, repeated names.
std::vector<std::string> GeometryFaults(const MapTemplate& map);

}  // namespace mapgen
