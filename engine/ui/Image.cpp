#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Image::HitTest(Vec2 canvasPoint) const {
    if (polygon.empty()) return Graphic::HitTest(canvasPoint);
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return false;
    const RectTransform::Turn turn = rt->WorldTurn();
    return PolygonContains(polygon, rt->WorldToLocal(turn.identity ? canvasPoint : turn.Inverse(canvasPoint)));
}

// Casts a ray to the right and counts the edges it crosses; an odd count is inside. Each edge
// is half-open in y, so a ray through a vertex counts it once.
bool Image::PolygonContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const float xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < xCross) inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine::ui
