#pragma once
// The painted land of the campaign map, tinted by its owners: every region's ground in the
// colour of what its land yields (fields, woods, hills, gold-bearing hills), shaded toward
// its borders and mottled, all drawn from the map's seed so that a map always looks the same,
// with the owner's colour laid over it; over the land the glyphs of that land (fields, forests, hills) and each realm's capital,
// a castle. Glyphs stand only where no name, banner or army token of any region can be.
// Every shape is opaque or a sprite, and the map's land is drawn once into its cached picture.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "campaign/EFactoryType.h"
#include "campaign/MapTemplate.h"
#include "engine/core/Math.h"
#include "scenes/MapLayout.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The share of the owner's colour laid over the painted land: enough for the owner's colour to
// lead, little enough for the land to show through. (The owners' banners and the player's
// rim tell owners apart where a colour-blind eye mixes two tints.)
inline constexpr float kTintAlpha = 0.75f;
// An owner's colour as the campaign gives it to a region on the map: with no alpha, so that
// the region's own image catches taps and carries the colour but draws nothing; the painted
// land over it takes that colour as its tint.
engine::Color Tint(engine::Color owner);
// What a tint looks like over a ground colour.
engine::Color TintOver(engine::Color tint, engine::Color ground);

// The map's seed: drawn from its name, so it never changes while the name does not.
uint64_t MapSeed(const MapTemplate& map);

// What a region's land yields, as its look tells it (drawn from the map's seed): mostly
// fields, then woods, hills of iron and hills of gold.
EFactoryType LandOf(const MapTemplate& map, const MapRegion& region);
// The ground colour of a land.
engine::Color GroundColour(EFactoryType land);
// The glyph of a land ("map-fields", "map-forest", "map-hills").
std::string GlyphOf(EFactoryType land);

// A region's glyphs and the place of its castle, map units.
struct RegionGlyphs {
    engine::Rect castle;              // where the castle stands should the region be a capital
    std::vector<engine::Rect> glyphs;
};
inline constexpr float kGlyphSize = 58, kCastleSize = 70;
// Places every region's castle and glyphs: inside its own land, apart from each other, and
// clear of every region's plaque (its banner included) and of every place an army token can
// stand (each region's three stand points or its stack). Every region gets a castle: where
// none fits at its full size, a smaller one, or the one the layout kept room for.
std::map<int32_t, RegionGlyphs> PlaceGlyphs(const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout);

// Adds the painted ground (over the shore and the regions' images, which draw nothing, tinted
// by each region's owner colour) and the glyphs and capitals (over it, under the rivers) to a
// built map.
void AddMapGround(engine::GameObject* mapRoot, const MapTemplate& map, const std::map<int32_t, RegionLayout>& layout);

}  // namespace scenes
