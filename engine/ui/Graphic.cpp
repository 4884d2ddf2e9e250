/*
 * Gives a graphic its rect on waking, and hit-tests a turned one by turning the point back and
 * comparing it with the upright rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

bool Graphic::HitTest(Vec2 canvasPoint) const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return false;
    const RectTransform::Turn turn = rt->WorldTurn();
    return rt->WorldRect().Contains(turn.identity ? canvasPoint : turn.Inverse(canvasPoint));
}

}  // namespace engine::ui
