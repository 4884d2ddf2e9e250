#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

bool Graphic::HitTest(Vec2 canvasPoint) const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    return rt && rt->WorldRect().Contains(canvasPoint);
}

}  // namespace engine::ui
