/*
 * Gates player input on the control's switch, its active state and CanvasGroup.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Interactable(gameObject());
}

}  // namespace engine::ui
