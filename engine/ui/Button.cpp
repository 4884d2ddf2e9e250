#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/ControlTap.h"
#include "engine/ui/Easing.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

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
    held_ = pressed_ = true;
    ShowState();
    RequestFrame();
}

void Button::OnPointerUp(const PointerEvent&) {
    held_ = pressed_ = false;
    ShowState();
    RequestFrame();
}

void Button::OnPointerExit(const PointerEvent&) {
    pressed_ = false;
    ShowState();
    RequestFrame();
}

void Button::OnPointerEnter(const PointerEvent&) {
    if (!held_ || !IsInteractable()) return;
    pressed_ = true;
    ShowState();
    RequestFrame();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        Guard("ControlTap.onTap", [] { ControlTap::onTap.Invoke(); });
        Click();
        return;
    }
    // Only a button that is there and switched off says why; a hidden one hears nothing.
    if (isActiveAndEnabled()) Guard("Button.onDisabledClick", [this] { onDisabledClick.Invoke(); });
}

void Button::OnDisable() {
    held_ = pressed_ = false;
    sink_ = 0;
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->pressOffset = {0, 0};
    if (Graphic* g = shown_.get()) g->stateTint = Color::White();
    shown_ = nullptr;
    if (dimmed_)
        for (Graphic* each : gameObject()->GetComponentsInChildren<Graphic>(true)) each->stateTint = Color::White();
    dimmed_ = false;
}

void Button::LateUpdate() {
    ShowState();
    const float target = pressed_ ? 1.0f : 0.0f;
    if (sink_ == target) return;
    const float step = sinkDuration > 0 ? Time::unscaledDeltaTime() / sinkDuration : 1.0f;
    sink_ = target > sink_ ? std::min(target, sink_ + step) : std::max(target, sink_ - step);
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->pressOffset = pressedSink * Evaluate(Ease::EaseOut, sink_);
    if (sink_ != target) RequestFrame();
}

// The state's look goes into the graphic's stateTint, never its colour, so the game may
// recolour a button at any time without the press undoing it.
// A disabled button dims as a whole, its label too; the pressed tint darkens the target only.
void Button::ShowState() {
    Graphic* g = Target();
    if (Graphic* old = shown_.get(); old && old != g) old->stateTint = Color::White();
    shown_ = g;
    const bool disabled = !IsInteractable() && isActiveAndEnabled();
    if (disabled != dimmed_) {
        dimmed_ = disabled;
        for (Graphic* each : gameObject()->GetComponentsInChildren<Graphic>(true))
            each->stateTint = disabled ? Color{1, 1, 1, disabledAlpha} : Color::White();
    }
    if (g && !disabled) g->stateTint = pressed_ ? pressedTint : Color::White();
}

}  // namespace engine::ui
