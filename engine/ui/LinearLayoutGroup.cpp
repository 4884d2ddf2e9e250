#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

Vec2 LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vec2 size) {
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const size_t n = children.size();
    const float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0;
    // Along the stacking axis: a controlled size shares the space evenly.
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const float innerAlong = vertical_ ? inner.y : inner.x;
    const float innerAcross = vertical_ ? inner.x : inner.y;
    const float shared = n > 0 ? std::max(0.0f, (innerAlong - gaps) / static_cast<float>(n)) : 0;

    std::vector<Vec2> sizes;
    sizes.reserve(n);
    float total = gaps, widest = 0;
    for (RectTransform* child : children) {
        Vec2 s = SizeOf(child);
        float& along = vertical_ ? s.y : s.x;
        float& across = vertical_ ? s.x : s.y;
        if (controlAlong) along = shared;
        if (controlAcross) across = innerAcross;
        total += along;
        widest = std::max(widest, across);
        sizes.push_back(s);
    }

    const float alongAlign = vertical_ ? AlignY() : AlignX();
    const float acrossAlign = vertical_ ? AlignX() : AlignY();
    float cursor = (innerAlong - total) * alongAlign;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 s = sizes[i];
        const float along = vertical_ ? s.y : s.x;
        const float across = vertical_ ? s.x : s.y;
        const float offAcross = (innerAcross - across) * acrossAlign;
        const Vec2 topLeft = vertical_ ? Vec2{padding.left + offAcross, padding.top + cursor}
                                       : Vec2{padding.left + cursor, padding.top + offAcross};
        Place(children[i], topLeft, s);
        cursor += along + spacing;
    }
    const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    return vertical_ ? Vec2{widest, total} + pad : Vec2{total, widest} + pad;
}

}  // namespace engine::ui
