/*
 * Lays children out one after another on one axis and independently of each other on the other
 * axis. Measure totals what the children ask for, and ArrangeAxis turns the same requests into
 * sizes and positions within a given size. Both take the requests from RequestOf with the same
 * control flag, so measuring and placing agree.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

AxisRequest LinearLayoutGroup::Measure(int axis) const {
    const std::vector<RectTransform*> children = Children();
    AxisRequest out;
    const bool along = Along(axis);
    for (const RectTransform* child : children) {
        const AxisRequest r = RequestOf(child, axis, Controls(axis));
        if (along) {
            out.min += r.min;
            out.preferred += r.preferred;
        } else {
            out.min = std::max(out.min, r.min);
            out.preferred = std::max(out.preferred, r.preferred);
        }
    }
    const size_t n = children.size();
    // Gaps lie only between children, so an empty group measures just its padding.
    const float extra = PaddingTotal(axis) + (along && n > 1 ? spacing * static_cast<float>(n - 1) : 0);
    out.min += extra;
    out.preferred += extra;
    return out;
}

void LinearLayoutGroup::ArrangeAxis(const std::vector<RectTransform*>& children, int axis, float size) {
    const size_t n = children.size();
    const float inner = size - PaddingTotal(axis);
    const bool along = Along(axis);
    const bool controlled = Controls(axis);
    const float align = axis == 0 ? AlignX() : AlignY();

    std::vector<AxisRequest> asks;
    asks.reserve(n);
    for (const RectTransform* child : children) asks.push_back(RequestOf(child, axis, controlled));

    if (!along) {
        for (size_t i = 0; i < n; ++i) {
            float s = asks[i].preferred;
            // A flexible child fills the inner size; others stop at their preferred size. Neither
            // goes below its minimum, even if that overflows the group.
            if (controlled) s = asks[i].flexible > 0 ? std::max(inner, asks[i].min) : std::min(asks[i].preferred, std::max(inner, asks[i].min));
            PlaceAxis(children[i], axis, PaddingBefore(axis) + (inner - s) * align, s);
        }
        return;
    }

    const float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0;
    std::vector<float> sizes(n);
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (const AxisRequest& a : asks) {
        sumMin += a.min;
        sumPref += a.preferred;
        sumFlex += a.flexible;
    }
    const float room = inner - gaps;
    for (size_t i = 0; i < n; ++i) {
        const AxisRequest& a = asks[i];
        if (!controlled) {
            sizes[i] = a.preferred;
        } else if (room >= sumPref) {
            // With room 290 and preferred sizes 100 and 50, 140 is left; weights 1 and 3 make the
            // sizes 135 and 155.
            sizes[i] = a.preferred + (sumFlex > 0 ? (room - sumPref) * a.flexible / sumFlex : 0);
        } else {
            // Too little room: everyone gives up the same fraction of what lies above its minimum.
            const float t = sumPref > sumMin ? std::clamp((room - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 0;
            sizes[i] = a.min + (a.preferred - a.min) * t;
        }
    }
    float total = gaps;
    for (float s : sizes) total += s;
    // Once minimums exceed the room, the leftover is negative and align decides which side
    // overflows.
    float cursor = PaddingBefore(axis) + (inner - total) * align;
    for (size_t i = 0; i < n; ++i) {
        PlaceAxis(children[i], axis, cursor, sizes[i]);
        cursor += sizes[i] + spacing;
    }
}

}  // namespace engine::ui
