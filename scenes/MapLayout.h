#pragma once
// Where a map's names and army tokens stand, worked out once per map so that they never
// collide: for every region its name plaque, and either its three stand points (when three
// tokens fit there apart) or one stack point, where its armies stand as one token with a count.
// Every rect is kept clear of every other region's plaque and tokens, as if each region held
// three armies, and each plaque lies inside the map's frame. Each region also keeps a place for
// its castle should it be a realm's capital, clear of every plaque and token, and the plaques
// keep out of the path of the march arrows as far as they can. Map units, x right, y down.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campaign/MapTemplate.h"
#include "engine/core/Math.h"

namespace scenes {

// An army token's rect on the map, centred on where it stands; a stacked token carries its
// count on a badge over its top-right corner.
inline constexpr float kTokenWidth = 64, kTokenHeight = 76;
inline constexpr float kBadgeSize = 38, kBadgeInset = 12;
// A name plaque: the owner's banner, then the name.
inline constexpr float kPlaqueHeight = 42, kPlaqueBanner = 30, kPlaquePad = 6;
inline constexpr int kNameSize = 32, kNameSizeSmall = 31;
// The side of the place every region keeps free for a castle, and the least it keeps where a
// crowded region has no room for that.
inline constexpr float kCastleRoom = 45, kCastleRoomLeast = 34;

struct RegionLayout {
    engine::Rect plaque;          // map units
    int nameSize = kNameSize;
    bool stacked = false;
    engine::Vec2 stack;           // where a stack stands (stacked regions)
    engine::Vec2 points[3];       // where the three slots stand (the stand points, or the stack point)
    engine::Rect castle;          // the place kept for a castle (empty where the land has no room)
};

// The token rect around a point, and the rect a stack reserves (the token and its badge).
engine::Rect TokenRect(engine::Vec2 at);
engine::Rect StackRect(engine::Vec2 at);

// The width of a name at a size (the text's measure: estimated when no font is installed).
using NameWidth = std::function<float(const std::string& name, int size)>;

std::map<int32_t, RegionLayout> LayOut(const MapTemplate& map, const NameWidth& width);

// A march arrow's path: from where a token of region `from` can stand (a stand point, or the
// stack point) to the middle of a neighbour `to`, the point its head reaches.
struct MarchPath {
    int32_t from, to;
    engine::Vec2 a, b;
};
std::vector<MarchPath> MarchPaths(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout);
// The pairs of a march path and a plaque it runs across (the plaque with a little room around
// it), other than its target's, whose name the arrow points at.
struct ArrowCrossing {
    MarchPath path;
    int32_t plaque;
};
std::vector<ArrowCrossing> ArrowCrossings(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout);

}  // namespace scenes
