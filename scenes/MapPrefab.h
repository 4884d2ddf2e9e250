#pragma once
// The looks of the campaign map. The map templates (assets/maps) build the regions and their
// stand points; the decorator here gives each region its outline as a tappable polygon image
// (the region colours it by owner), its name label, and rects for the stand points, so that
// army tokens stand where the campaign puts them.
//
// On the map every object's rect sits at its object's position: a region's rect starts at the
// region's centre, and its children (stand points, tokens, labels) are placed by their local
// positions inside it. MapPin keeps a rect there as the campaign moves the object.

#include <vector>

#include "campaign/MapTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace scenes {

// Every frame (and when it starts) places its rect at its object's local position.
class MapPin : public engine::Component {
public:
    void Start() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

// The colours of the owners: the player, rival 1, rival 2 (regions of other owners take the
// campaign's fallback colour).
engine::Color PlayerColor();
std::vector<engine::Color> RivalColors();

// Adds the outline image, tap, label and stand point rects to a freshly built region.
void DecorateRegion(engine::GameObject* regionObject, Region* region, const MapRegion& data);

// The shipped map templates as prefabs with these looks, by map index.
std::vector<engine::Prefab> ShippedMapPrefabs();

}  // namespace scenes
