#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/ControlTap.h"

namespace engine::ui {

namespace {
Color Tint(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }
}  // namespace

bool Button::Click() {
    if (!IsInteractable()) return false;
    Guard("Button.onClick", [this] { onClick.Invoke(); });
    return true;
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    Release();
    pressed_ = true;
    if (Graphic* g = Target()) {
        tinted_ = g;
        restColor_ = g->color;
        tintColor_ = Tint(g->color, pressedTint);
        g->color = tintColor_;
    }
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Guard("ControlTap.onTap", [] { ControlTap::onTap.Invoke(); });
    Click();
}

void Button::OnDisable() { Release(); }

void Button::Release() {
    pressed_ = false;
    // Put the colour back unless the game changed it meanwhile (a highlight set by a handler).
    if (Graphic* g = tinted_.get(); g && g->color == tintColor_) g->color = restColor_;
    tinted_ = nullptr;
}

}  // namespace engine::ui
