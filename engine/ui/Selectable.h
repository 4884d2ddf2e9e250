#pragma once
// Base of the controls the player operates (Button, Toggle, Slider, InputField): a switch to
// make the control ignore the player while it stays visible and keeps blocking taps.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    // Interactable, active and enabled, and under no non-interactable CanvasGroup.
    bool IsInteractable() const;
};

}  // namespace engine::ui
