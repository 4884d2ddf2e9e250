#pragma once
// What a map's borders say about marching, drawn with the map: rivers where the map has them,
// a ford where a link crosses one, a ridge along every shared border that has no link and no
// river, so that no border the player can see is closed in secret; and the soft shore round
// the land, under the regions.

#include <string>
#include <vector>

#include "campaign/MapTemplate.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The borders of a map sorted by what they mean (map units, as lines of points).
struct MapBorders {
    std::vector<std::vector<engine::Vec2>> coast;   // land against sea or the map's edge
    std::vector<std::vector<engine::Vec2>> ridges;  // shared, no link, no river
    std::vector<engine::Vec2> fords;                // where a link crosses a river
    // Pairs of regions that share a border without a link (each drawn as river or ridge).
    int closedBorders = 0;
};
MapBorders FindBorders(const MapTemplate& map);

// Adds the shore (first, under the regions) and the layer of rivers, ridges and fords (over
// the regions, under the tokens) to a built map.
void AddMapLines(engine::GameObject* mapRoot, const MapTemplate& map);

}  // namespace scenes
