#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::ColumnsFor(int count, float width) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return std::max(1, count);
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)));
}

Vec2 GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vec2 size) {
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const int n = static_cast<int>(children.size());
    const int cols = ColumnsFor(n, inner.x);
    const int usedCols = std::max(1, std::min(cols, n));
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    const Vec2 block{static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
                     rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0};
    const Vec2 start{padding.left + (inner.x - block.x) * AlignX(), padding.top + (inner.y - block.y) * AlignY()};
    for (int i = 0; i < n; ++i) {
        const int col = i % cols, row = i / cols;
        const Vec2 topLeft = start + Vec2{static_cast<float>(col) * (cellSize.x + spacing.x),
                                          static_cast<float>(row) * (cellSize.y + spacing.y)};
        Place(children[static_cast<size_t>(i)], topLeft, cellSize);
    }
    return block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace engine::ui
