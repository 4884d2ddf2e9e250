#pragma once
// The part of the canvas where controls may go: its rect stretches over the canvas less the
// house margins (48 rp at the sides, the top 96 rp and the bottom 64 rp kept free for notches
// and gesture bars) or the device's own unsafe borders, whichever is larger. Put a screen's
// controls under it; backgrounds and the map stay outside it and fill the whole screen. It
// follows the screen every frame, so a turned or resized screen needs nothing more.

#include "engine/core/Component.h"

namespace engine::ui {

class SafeArea : public Component {
public:
    float side = 48, top = 96, bottom = 64;  // canvas units

    // Sets the rect at once (builders call it to lay out before the first frame).
    void Apply();

    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine::ui
