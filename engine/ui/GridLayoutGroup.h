#pragma once
// Places the children in cells of `cellSize`, row by row from the top-left; the number of
// columns follows the width (Flexible) or is fixed by the constraint.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns used for `count` children in a group of inner width `width`.
    int ColumnsFor(int count, float width) const;

    AxisRequest Measure(int axis) const override;

protected:
    void ArrangeAxis(const std::vector<RectTransform*>& children, int axis, float size) override;

private:
    // Columns and rows for the children at the group's current width.
    int Columns(int count) const;
};

}  // namespace engine::ui
