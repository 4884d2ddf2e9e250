/*
 * Works out which part of a moving, scaled world rect shows through the camera's own rect, and
 * converts points between the two. Both rects are compared in canvas units and the world rect's
 * transform does the conversion, so pan and zoom need no state here. Show reads the present view
 * through ViewRect and then drives the ZoomView on the camera's own object. Cameras join a shared
 * list in Awake and leave it in OnDestroy, and main() picks from that list.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/ZoomView.h"

namespace engine::ui {

namespace {
// Every live camera, oldest first; each leaves as it is destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
const StaticReset resetCameras("Camera.registry", [] { Registry().clear(); });
}  // namespace

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (!c->destroyed() && c->isMain && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::Viewport() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    return rt ? rt->WorldRect() : Rect{};
}

Rect Camera::ViewRect() const {
    const RectTransform* rt = world.get();
    if (!rt) return {};
    const Rect port = Viewport();
    const Rect seen = rt->WorldRect();
    const float x0 = std::max(port.x, seen.x), y0 = std::max(port.y, seen.y);
    const float x1 = std::min(port.x + port.width, seen.x + seen.width);
    const float y1 = std::min(port.y + port.height, seen.y + seen.height);
    // Rects that merely touch count as out of sight, so no sliver of zero width is returned.
    if (x1 <= x0 || y1 <= y0) return {};
    // With the world drawn at twice its size, 1080 canvas units in sight come out as 540 world
    // units.
    const Vec2 a = rt->WorldToLocal({x0, y0}), b = rt->WorldToLocal({x1, y1});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Vec2 Camera::WorldToCanvas(Vec2 worldPoint) const {
    const RectTransform* rt = world.get();
    return rt ? rt->LocalToWorld(worldPoint) : worldPoint;
}

Vec2 Camera::CanvasToWorld(Vec2 canvasPoint) const {
    const RectTransform* rt = world.get();
    return rt ? rt->WorldToLocal(canvasPoint) : canvasPoint;
}

bool Camera::Show(Rect worldRect) {
    auto* view = GetComponent<ZoomView>();
    const RectTransform* rt = world.get();
    if (!view || !rt || worldRect.width <= 0 || worldRect.height <= 0) return false;
    const Rect port = Viewport();
    const Rect now = ViewRect();
    if (now.width <= 0 || now.height <= 0) return false;
    // The zoom that fits the rect: the view's size now, over the rect's, times the zoom now.
    const float fit = std::min(now.width / worldRect.width, now.height / worldRect.height);
    const Vec2 centre = WorldToCanvas({worldRect.x + worldRect.width / 2, worldRect.y + worldRect.height / 2});
    // With 1080 x 1920 units in sight at zoom 1, a 540 x 480 rect gives min(2, 4) = 2, so its
    // width fills the view.
    view->ZoomAbout(centre, view->zoom() * fit);
    // Then the rect's centre to the viewport's centre (kept inside the bounds by the view).
    const Vec2 moved = WorldToCanvas({worldRect.x + worldRect.width / 2, worldRect.y + worldRect.height / 2});
    // The centre is converted again because the zoom has changed the transform; a pan worked out
    // from the earlier point could be off.
    view->Pan(Vec2{port.x + port.width / 2, port.y + port.height / 2} - moved);
    return true;
}

void Camera::Awake() { Registry().push_back(this); }

void Camera::OnDestroy() { std::erase(Registry(), this); }

}  // namespace engine::ui
