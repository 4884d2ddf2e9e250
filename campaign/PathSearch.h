#pragma once
// Routes over the region graph formed by the neighbour links, for the rivals' marches.

#include <optional>
#include <vector>

#include "engine/core/Object.h"

class Region;

class PathSearch {
public:
    using Path = std::vector<engine::Ref<Region>>;

    // The regions to pass through from the step after `start` up to and including `target`:
    // empty when target is start, or when target cannot be reached (or a one-way link breaks
    // the way back); none when either is none. `graph` is not consulted: the walk follows the
    // neighbour links. The chain found need not be a shortest one: walking back from the target,
    // each step takes the first listed neighbour labelled earlier in the breadth-first search.
    static std::optional<Path> Search(const std::vector<engine::Ref<Region>>& graph, Region* start, Region* target);

    // Every neighbour of a region of `myRegions` whose owner differs from that region's, once
    // each, in order of discovery.
    static Path FindNeigborsEnemyRegion(const std::vector<engine::Ref<Region>>& myRegions);
};
