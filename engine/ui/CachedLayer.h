#pragma once
// Marks a subtree whose picture rarely changes (a map's land, a static backdrop) to be drawn
// once into a picture of its own and reused: the renderer copies that picture every frame and
// draws the subtree again only when something in it changes (while the picture stands still,
// only the part where the change lies), when its scale changes, or when it has moved so far
// that the picture no longer covers what is in view. While the subtree only moves (a map
// panned under a finger) the picture moves with it.
//
// The layer covers its root's rect, painted over `backdrop` (opaque: that part of its
// picture is copied, never blended, which is what makes it cheap on the software renderer),
// and a band of `margin` (the root's units) round it for what the subtree draws beyond its
// rect (a coast's shallows). Within `margin` of the edges of its clip (a frame's rim lies
// there) and in that outer band, the picture holds only what the subtree drew and is blended
// over what lies beneath (see-through edges there come out a little darker). Nothing of the
// subtree is drawn further out. All the layer's graphics, nested canvases
// included, are drawn at the place in the draw order of its first one: whatever else falls
// between them draws above the whole layer.
//
// A CachedLayer with `cached` false inside a layer keeps its subtree live (a map's tokens):
// it is drawn as usual, above the layer.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CachedLayer : public Component {
public:
    bool cached = true;
    Color backdrop{0, 0, 0, 1};
    float margin = 0;

    // The nearest enabled CachedLayer on `go` or above it when it caches; null when there is
    // none, or when the nearest one keeps its subtree live.
    static const CachedLayer* Of(const GameObject* go);
};

}  // namespace engine::ui
