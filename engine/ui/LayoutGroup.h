#pragma once
// Base of the layout groups: they place the active children of their object (those with a
// RectTransform and no LayoutElement::ignoreLayout) inside the object's rect, less the
// padding, every LateUpdate and whenever Rebuild is called (after filling a list, before
// reading positions in the same frame).
//
// One Rebuild gives the final positions of the whole nest of groups under this one: widths
// first, then heights (a text's height depends on the width it gets), each measured from the
// innermost group out and then set from the outermost in, so a row that fits its content has
// its size before the list places it, and its own children are placed in that size.
//
// A placed child is anchored at the group's top-left. On an axis the group does not control,
// a child keeps its own size (a group that fits its content on that axis takes the size it
// needs); on a controlled axis it gets its preferred size plus a share of the room left, by
// its flexible weight (LayoutElement.h tells what each child asks for).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// What a child (or a group) asks for on one axis.
struct AxisRequest {
    float min = 0, preferred = 0, flexible = 0;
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
    // Rebuilds, unless this group is laid out by the group of its parent, whose own rebuild
    // places the whole nest in the same frame: a nest of groups is laid out once a frame.
    void LateUpdate() override;

    // What this group needs on an axis (0 x, 1 y) for its children, padding included.
    virtual AxisRequest Measure(int axis) const = 0;

    // What a child asks of the group it sits in on an axis; `controlled` tells whether that
    // group sets the child's size there (if not, the child's own size is its request).
    static AxisRequest RequestOf(const RectTransform* child, int axis, bool controlled);

protected:
    // Places the children on one axis in a rect `size` long on that axis.
    virtual void ArrangeAxis(const std::vector<RectTransform*>& children, int axis, float size) = 0;

    // The children the group lays out, in order.
    std::vector<RectTransform*> Children() const;

    // Anchors a child at the group's left (axis 0) or top (axis 1) and gives it `size` at
    // `start` (in the group's local space) on that axis.
    static void PlaceAxis(RectTransform* child, int axis, float start, float size);
    static float SizeOn(const RectTransform* rt, int axis);
    float AlignX() const;  // 0 left, 0.5 centre, 1 right
    float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
    float PaddingBefore(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }

private:
    void LayoutAxis(int axis);
};

}  // namespace engine::ui
