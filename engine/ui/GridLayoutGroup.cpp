/*
 * Works out how many columns a grid has, measures the block of cells and puts each child in its
 * slot. ColumnsFor holds the column rule; Columns feeds it the rect's current inner width, and
 * both Measure and ArrangeAxis start from that count. In Flexible mode the row count follows from
 * the width already set, so x must be laid out before y.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::ColumnsFor(int count, float width) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        // Rounds up so that no child is left over: 7 children in 2 rows need (7 + 1) / 2 = 4
        // columns.
        case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return std::max(1, count);
    // n columns need one gap fewer than n steps, so a gap is added before dividing: width 320,
    // cell 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing a column
    // that just fits.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::Columns(int count) const {
    const RectTransform* own = RectTransform::Of(gameObject());
    const float width = own ? SizeOn(own, 0) - PaddingTotal(0) : 0;
    return ColumnsFor(count, width);
}

AxisRequest GridLayoutGroup::Measure(int axis) const {
    const int n = static_cast<int>(Children().size());
    const int cols = Columns(n);
    const int used = axis == 0 ? std::max(1, std::min(cols, n)) : (n > 0 ? (n + cols - 1) / cols : 0);
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    const float block = used > 0 ? static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap : 0;
    const float need = block + PaddingTotal(axis);
    return {need, need, 0};
}

void GridLayoutGroup::ArrangeAxis(const std::vector<RectTransform*>& children, int axis, float size) {
    const int n = static_cast<int>(children.size());
    const int cols = Columns(n);
    const float inner = size - PaddingTotal(axis);
    const float block = Measure(axis).preferred - PaddingTotal(axis);
    const float start = PaddingBefore(axis) + (inner - block) * (axis == 0 ? AlignX() : AlignY());
    const float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    for (int i = 0; i < n; ++i) {
        const int slot = axis == 0 ? i % cols : i / cols;
        PlaceAxis(children[static_cast<size_t>(i)], axis, start + static_cast<float>(slot) * step,
                  axis == 0 ? cellSize.x : cellSize.y);
    }
}

}  // namespace engine::ui
