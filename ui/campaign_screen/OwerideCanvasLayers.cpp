/*
 * Configures the canvas beside it once, at wake, so changing `layer` afterwards does not reach the
 * canvas.
 */
#include "ui/campaign_screen/OwerideCanvasLayers.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

void OwerideCanvasLayers::Awake() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    canvas->renderMode = engine::ui::Canvas::RenderMode::CameraSpace;
    canvas->worldCamera = engine::ui::Camera::main();
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer;
}
