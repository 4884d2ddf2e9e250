#pragma once
// Base of everything drawn on a canvas. A graphic with raycastTarget set receives taps
// (the topmost one under the pointer wins) and blocks taps to what lies under it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies `color` when drawn: the look of a control's state (pressed, disabled), set by
    // the control, so that game code owns `color` alone.
    Color stateTint = Color::White();

    // The colour drawn: color times stateTint.
    Color DrawnColor() const { return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a}; }

    // Whether a point in canvas units hits this graphic (its rect by default; an image with
    // a polygon tests the polygon).
    virtual bool HitTest(Vec2 canvasPoint) const;

    // A graphic lives on a rect: one is added with it if the object has none.
    void Awake() override;
};

}  // namespace engine::ui
