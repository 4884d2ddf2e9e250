#pragma once
// One event for every tap that works a control: a Button's click or a Toggle's flip by the
// player's finger. A game hangs its tap sound here once instead of on every button.
// Programmatic clicks (Button::Click from code) do not raise it.

#include "engine/core/Event.h"

namespace engine::ui {

struct ControlTap {
    // Raised before the control's own handlers run, so the sound starts even when a handler
    // changes the scene.
    static Event<> onTap;
};

}  // namespace engine::ui
