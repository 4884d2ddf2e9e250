#pragma once
// Rounds the corners of a clipped list: drawn over the list, it paints the four corners
// outside a rounded rectangle of `radius` (canvas units) in `color`, the colour of what lies
// behind the list's panel at its corners. Rows scrolled under a corner disappear behind it,
// so the list reads as cut to the panel's rounded shape.
//
// Place it on the last child of the scroll view's viewport, stretched over the viewport (it
// then draws after every row and inside the viewport's square clip). It is the cheapest
// sound mask, four small cached blits a frame, and it holds where the panel's corners show
// one flat colour: on a panel's fill, or on a flat screen background behind a panel of the
// same radius. Over a picture or a gradient the corners would show the flat colour instead
// of what is behind. It takes no taps: a tap in a corner still reaches the row under it.

#include "engine/ui/Graphic.h"

namespace engine::ui {

class ClipCorners : public Graphic {
public:
    float radius = 0;

    ClipCorners() { raycastTarget = false; }
    bool HitTest(Vec2 /*canvasPoint*/) const override { return false; }
};

}  // namespace engine::ui
