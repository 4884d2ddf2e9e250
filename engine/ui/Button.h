#pragma once
// A push button. A tap (press and release over it, without dragging away into a scroll)
// invokes onClick; while pressed, its target graphic is tinted darker.

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    SceneEvent<> onClick;
    // The graphic to tint; none: the first graphic on the button's object.
    Ref<Graphic> targetGraphic;
    // Multiplies the graphic's colour while the button is held down.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};

    // Invokes onClick inside the exception boundary, as a tap does; does nothing (and returns
    // false) when the button is not interactable.
    bool Click();
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void Release();

    bool pressed_ = false;
    Ref<Graphic> tinted_;
    Color restColor_, tintColor_;
};

}  // namespace engine::ui
