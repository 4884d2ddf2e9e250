#pragma once
// Base of the layout groups: they place the active children of their object (those with a
// RectTransform) inside the object's rect, less the padding, every LateUpdate and whenever
// Rebuild is called (after filling a list, before reading positions in the same frame).
// A placed child is anchored at the top-left of the group; its size is its own unless the
// group controls it. Nested groups are rebuilt first, so a row that fits its content has its
// final size before the list places it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Resize this rect to wrap the children (a content size fitter built in), for the
    // content of a scroll view. The rect grows from its pivot: give list content a top pivot.
    bool fitWidth = false;
    bool fitHeight = false;

    void Rebuild();
    void LateUpdate() override { Rebuild(); }

protected:
    // Places the children in a rect of `size` and returns the size the children need,
    // padding included.
    virtual Vec2 Arrange(const std::vector<RectTransform*>& children, Vec2 size) = 0;

    // Anchors a child at the group's top-left and gives it a rect at `topLeft` of `size`
    // (in the group's local space).
    static void Place(RectTransform* child, Vec2 topLeft, Vec2 size);
    static Vec2 SizeOf(const RectTransform* child);
    float AlignX() const;  // 0 left, 0.5 centre, 1 right
    float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
};

}  // namespace engine::ui
