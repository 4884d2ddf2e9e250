#pragma once
// What the renderer draws this frame, and what taps are tested against, in one order.
//
// DrawList returns every graphic to draw, back to front: canvases by sortingOrder, then by
// creation; within a canvas, depth first in tree order (a parent under its children, later
// siblings over earlier ones; a nested canvas draws at its own place in the canvas order).
// Only active objects and enabled graphics are listed, each with a RectTransform. The rows of
// a clipped scroll view (the children of its content) that lie wholly outside its viewport
// are left out with everything under them, so a list of thousands of rows costs its visible
// ones; nothing of them could be seen or tapped.
//
// For each graphic the renderer reads: RectTransform::WorldRect (canvas units), the scale of
// Canvas::RootOf (screen pixels per canvas unit), CanvasGroup::EffectiveAlpha, the clip of
// ScrollView::ClipRect, and the Image / Text fields. The event system walks the same list
// front to back.

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

std::vector<Graphic*> DrawList();

}  // namespace engine::ui
