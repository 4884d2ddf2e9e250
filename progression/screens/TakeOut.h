#pragma once
// Takes a drawn view out of its screen at once: hidden and moved out of its container now, so
// the screen redraws as if it were gone, and destroyed at the end of the frame. A view is often
// redrawn from inside its own tap (a chest tile that starts its timer, a card that moves), and
// the tap's handlers still run on it after the redraw.

#include "engine/core/GameObject.h"

namespace progression {

inline void TakeOut(engine::GameObject* view) {
    if (!view) return;
    view->SetActive(false);
    view->SetParent(nullptr);
    engine::GameObject::Destroy(view);
}

}  // namespace progression
