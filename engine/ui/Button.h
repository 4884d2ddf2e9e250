#pragma once
// A push button. A tap (press and release over it, without dragging away into a scroll)
// invokes onClick. While the finger is down on it, the target graphic darkens by pressedTint
// and the button sinks by pressedSink canvas units (a short ease, asking for frames while it
// moves); sliding off lifts it again, sliding back presses it again. A button that cannot be
// used (not interactable, or under a non-interactable CanvasGroup) draws at disabledAlpha,
// and a tap on it raises onDisabledClick, so that the screen can say why.

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    SceneEvent<> onClick;
    SceneEvent<> onDisabledClick;
    // The graphic to tint; none: the first graphic on the button's object.
    Ref<Graphic> targetGraphic;
    // Multiplies the graphic's colour while the button is held down.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    // How far a held button sinks, in canvas units (y down), and how long the sink takes.
    Vec2 pressedSink{0, 4};
    float sinkDuration = 0.05f;
    // Opacity of a button that cannot be used.
    float disabledAlpha = 0.4f;

    // Invokes onClick inside the exception boundary, as a tap does; does nothing (and returns
    // false) when the button is not interactable.
    bool Click();
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ShowState();

    bool pressed_ = false;  // the finger is down on the button
    bool held_ = false;     // a press is in progress (it may have slid off)
    float sink_ = 0;        // 0 at rest, 1 sunk
    Ref<Graphic> shown_;    // the graphic whose state tint this button set
    bool dimmed_ = false;   // the subtree shows the disabled look
};

}  // namespace engine::ui
