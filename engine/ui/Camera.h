#pragma once
// A camera over a world canvas: the window through which the player sees a world larger than
// the screen (the campaign map). It films `world`, a rect of the world canvas that something
// moves and scales under it (a ZoomView pans and zooms the map's content), and shows it in its
// own rect, the viewport. What it answers:
//
//  - ViewRect: the part of the world in sight, in the world rect's own units (the whole world,
//    fitted, while nothing is zoomed in; a quarter of it at twice the zoom);
//  - WorldToCanvas / CanvasToWorld: a point of the world to canvas units of the screen, and
//    back (an open panel follows a region of the map through these);
//  - Show: moves the view to a rect of the world, through the ZoomView under it.
//
// Canvases are bound to a camera (Canvas::worldCamera, RenderMode::CameraSpace): a bound
// canvas is part of the camera's world, so a tap on it is a tap on the world rather than on
// the interface (EventSystem::IsPointerOverGameObject), and it draws and takes taps in the
// order of its layer. The scene's main camera is the first live, enabled camera marked
// `isMain`.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Camera : public Component {
public:
    // What the camera films: a rect under the viewport; nullptr films nothing.
    Ref<RectTransform> world;
    bool isMain = true;

    // The scene's main camera, or nullptr.
    static Camera* main();

    // The viewport in canvas units (the camera's own rect).
    Rect Viewport() const;
    // The part of the world in sight, in the world rect's local units; empty without a world.
    Rect ViewRect() const;
    Vec2 WorldToCanvas(Vec2 worldPoint) const;
    Vec2 CanvasToWorld(Vec2 canvasPoint) const;
    // Brings a rect of the world into view, as large as the zoom allows and centred; only
    // where a ZoomView moves the world (false otherwise, and nothing moves).
    bool Show(Rect worldRect);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine::ui
