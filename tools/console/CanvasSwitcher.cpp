/*
 * Switches panels by toggling the active state of the objects in canvases. No separate record of
 * the open panel is kept: shown() reads it back from those states. Awake registers the first
 * switcher as instance and destroys the object of a later one.
 */
#include "tools/console/CanvasSwitcher.h"

#include "engine/core/StaticReset.h"

#include "engine/core/Debug.h"

void CanvasSwitcher::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("[CanvasSwitcher] Dublicate instance. Destroy gameobject \"" + gameObject()->name + "\"");
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
}

void CanvasSwitcher::OnDestroy() {
    // A destroyed duplicate must not unregister the real instance.
    if (instance == this) instance = nullptr;
}

void CanvasSwitcher::OpenCanvas(ECanvasType type) {
    // If no entry has this type, every panel stays hidden.
    HideCanvases();
    ShowCanvas(type);
}

void CanvasSwitcher::ShowCanvas(ECanvasType type) {
    for (const Canvases& c : canvases) {
        if (c.type != type) continue;
        if (engine::GameObject* go = c.canvas.get()) go->SetActive(true);
        // The first match ends the search even when its canvas is gone.
        return;
    }
}

void CanvasSwitcher::HideCanvases() {
    for (const Canvases& c : canvases)
        if (engine::GameObject* go = c.canvas.get()) go->SetActive(false);
}

engine::GameObject* CanvasSwitcher::shown() const {
    for (const Canvases& c : canvases)
        if (engine::GameObject* go = c.canvas.get(); go && go->activeSelf()) return go;
    return nullptr;
}

static const engine::StaticReset resetStatics("CanvasSwitcher", [] { CanvasSwitcher::instance = nullptr; });
