/*
 * Turns a pointer position into a value and the value into anchors. A press or drag becomes a 0..1
 * fraction of the rect, which the notifying setter scales, clamps, stores and shows on the fill
 * and handle. Only the value is stored; the fraction is worked out anew from the range, so
 * changing the range or direction moves nothing on screen until the next set or Start.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine::ui {

float Slider::Clamped(float v) const {
    // Sorting the bounds lets minValue exceed maxValue: with 10 to 0, a value of 7.5 is kept and
    // reads as fraction 0.25.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = mathf::Clamp(v, lo, hi);
    // Halves round away from zero, so a 0..1 slider with whole numbers turns on from the midpoint.
    return wholeNumbers ? std::round(v) : v;
}

void Slider::value(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so a drag within one whole step raises nothing.
    if (value_ != old) Guard("Slider.onValueChanged", [this] { onValueChanged.Invoke(value_); });
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::normalizedValue(float t) { value(minValue + (maxValue - minValue) * mathf::Clamp01(t)); }

float Slider::NormalizedAt(Vec2 p) const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    // With no rect, or one without length, the present fraction is returned, so a press does not
    // make the slider jump.
    if (!rt) return normalizedValue();
    const Rect r = rt->WorldRect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return normalizedValue();
    // With x 100 and width 200, a point at 150 gives 0.25, which a right-to-left slider turns into
    // 0.75.
    const float t = mathf::Clamp01(horizontal ? (p.x - r.x) / length : (p.y - r.y) / length);
    // y grows downwards: a bottom-to-top slider is full at the top of its rect
    return (direction == Direction::RightToLeft || direction == Direction::BottomToTop) ? 1 - t : t;
}

bool Slider::AcceptsDrag(Vec2 travel) const {
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float along = std::fabs(horizontal ? travel.x : travel.y);
    const float across = std::fabs(horizontal ? travel.y : travel.x);
    // An exact diagonal counts as along the slider.
    return along >= across;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) normalizedValue(NormalizedAt(e.position));
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) normalizedValue(NormalizedAt(e.position));
}

void Slider::Start() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    // The value as a fraction along the rect's own axes (x right, y down).
    const float along = reversed ? 1 - t : t;
    if (RectTransform* fill = fillRect.get()) {
        // Only the anchors on the slider's axis are written. Right to left at 0.3, `along` is 0.7
        // and the fill spans 0.7 to 1.
        if (horizontal) {
            fill->anchorMin.x = reversed ? along : 0;
            fill->anchorMax.x = reversed ? 1 : along;
        } else {
            fill->anchorMin.y = reversed ? along : 0;
            fill->anchorMax.y = reversed ? 1 : along;
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        if (horizontal)
            handle->anchorMin.x = handle->anchorMax.x = along;
        else
            handle->anchorMin.y = handle->anchorMax.y = along;
    }
}

}  // namespace engine::ui
