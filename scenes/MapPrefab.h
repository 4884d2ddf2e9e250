#pragma once
// The looks of the campaign map. The map templates (assets/maps) build the regions and their
// stand points; the decorator here gives each region its outline as a tappable polygon image
// (the region colours it by owner), its name on a plaque with the owner's banner, and rects
// for the stand points, so that army tokens stand where the campaign puts them. Under the
// regions lies the shore; over them the rivers, ridges and fords; over those the tokens, and
// on top the names, each layer on a canvas of its own so that no region's fill covers
// another's name or tokens.
//
// On the map every object's rect sits at its object's position: a region's rect starts at the
// region's centre, and its children (stand points, tokens, labels) are placed by their local
// positions inside it (a token by where its region's layout stands it, ArmyTokenPrefab.h).

#include <vector>

#include "campaign/MapTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "scenes/MapLayout.h"

namespace scenes {

// Where a region's names and tokens stand (MapLayout), kept on the region's object for its
// tokens to read.
class RegionLook : public engine::Component {
public:
    RegionLayout layout;
    engine::Vec2 centre;  // the region's position, map units
};

// The parchment of the name plaques, opaque so that a name reads the same on every owner.
inline constexpr engine::Color kPlaqueColour{0xf3 / 255.0f, 0xe8 / 255.0f, 0xcf / 255.0f, 1};

// Draw orders of the map's layers above the region fills (all under the screen's bars).
inline constexpr int kMapLinesOrder = 1, kMapTokensOrder = 2, kMapNamesOrder = 3;

// The colours of the owners on the map: the player, rival 1, rival 2 (regions of other owners
// take the campaign's fallback colour). Chosen to stay apart for players with any of the
// common colour-vision deficiencies.
engine::Color PlayerColor();
std::vector<engine::Color> RivalColors();
// Every owner's colour on the map: the player, the two rivals, and the neutral land.
std::vector<engine::Color> OwnerPalette();

// Adds the outline image, tap, plaque and stand point rects to a freshly built region.
void DecorateRegion(engine::GameObject* regionObject, Region* region, const MapRegion& data, const RegionLayout& layout);

// The shipped map templates as prefabs with these looks, by map index.
std::vector<engine::Prefab> ShippedMapPrefabs();

}  // namespace scenes
