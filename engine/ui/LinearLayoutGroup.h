#pragma once
// The common part of the vertical and horizontal groups: children one after another with
// `spacing` between them, aligned within the group by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Let the group size its children: across the group (width in a vertical group, height
    // in a horizontal one) a child stretches to the group, or keeps its preferred size when
    // its flexible weight is 0; along it, each child gets its preferred size and a share of
    // the room left by its flexible weight (children that ask for nothing share it evenly),
    // shrinking towards their minimum sizes when there is too little.
    bool childControlWidth = false;
    bool childControlHeight = false;

    AxisRequest Measure(int axis) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void ArrangeAxis(const std::vector<RectTransform*>& children, int axis, float size) override;

private:
    bool Along(int axis) const { return (axis == 1) == vertical_; }
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool vertical_;
};

}  // namespace engine::ui
