#pragma once
// An image: a coloured rectangle, a sprite, or a filled polygon (map regions are polygons),
// optionally filled only in part (horizontal or vertical bars, radial fills for timers).
//
// A rectangle is a panel of the house look when it has rounded corners, a rim or a shadow:
// anti-aliased corners, the rim (outlineColor, outlineWidth) inside the edge following the
// corners, and a soft shadow under it. A sprite with a border (Sprite::border) draws as a
// nine-slice: its corners keep their size, its edges and middle stretch.

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

    SpriteRef sprite;             // none: a plain rectangle of `color`
    bool preserveAspect = false;  // fit the sprite inside the rect, keeping its aspect
    bool filled = false;          // draw only `fillAmount` of the image
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;         // 0..1
    float cornerRadius = 0;       // rounded corners of a plain rectangle, in canvas units

    // A polygon in the rect's local space (canvas units from its top-left). When set, the
    // image draws this filled polygon instead of the rect, and taps hit-test against it.
    std::vector<Vec2> polygon;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;       // canvas units; a rectangle's rim lies inside it
    // The soft shadow under a rectangle (alpha 0: none), its blur and its offset, canvas units.
    Color shadowColor = Color::Clear();
    float shadowBlur = 0;
    Vec2 shadowOffset{0, 0};

    bool HitTest(Vec2 canvasPoint) const override;

    // Point-in-polygon (even-odd rule) for a polygon given in the same space as the point.
    static bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 p);
};

}  // namespace engine::ui
