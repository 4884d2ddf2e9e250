#pragma once
// A slider over the width (or height) of its own rect. Pressing sets the value under the
// finger and dragging follows it; the fill rect stretches to the value and the handle sits
// at it. The settings screens use sliders of 0..1 with whole numbers as on/off switches.

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;    // anchored from the start to the value
    Ref<RectTransform> handleRect;  // anchored at the value
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to [minValue, maxValue] (and rounds with wholeNumbers); raises onValueChanged
    // when the value changes.
    void value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void normalizedValue(float t);

    bool WantsDrag() const override { return true; }
    // Only a drag mostly along the slider's own axis moves it; a swipe across goes on to the
    // list the slider sits in.
    bool AcceptsDrag(Vec2 travel) const override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override;

private:
    float Clamped(float v) const;
    float NormalizedAt(Vec2 canvasPoint) const;
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine::ui
