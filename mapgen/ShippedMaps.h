#pragma once
// The plans of the maps the game ships, with their seeds: `realms make-maps` turns them into
// assets/maps/*.json. Changing a plan or a seed changes the map; the map files are never
// edited by hand.

#include <vector>

#include "mapgen/MapGenerator.h"

namespace mapgen {

const std::vector<MapPlan>& ShippedMapPlans();

}  // namespace mapgen
