/*
 * Binds a canvas to the current main camera on each scene load, through a handler that is added
 * once in Start and removed in OnDestroy.
 */
#include "ui/campaign_screen/UpdateCanvasCamera.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "startup/SceneLoader.h"

void UpdateCanvasCamera::UpdateCamera() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    canvas->renderMode = engine::ui::Canvas::RenderMode::CameraSpace;
    canvas->worldCamera = engine::ui::Camera::main();
}

void UpdateCanvasCamera::Start() {
    // The flag keeps a repeated Start from adding the handler twice.
    if (listening_) return;
    SceneLoader::E_LoadScene.Add(this, &UpdateCanvasCamera::UpdateCamera);
    listening_ = true;
}

void UpdateCanvasCamera::OnDestroy() {
    if (listening_) SceneLoader::E_LoadScene.Remove(this, &UpdateCanvasCamera::UpdateCamera);
    listening_ = false;
}
