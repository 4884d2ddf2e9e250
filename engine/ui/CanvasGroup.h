#pragma once
// Fades and locks a whole subtree of the interface at once: `alpha` multiplies the colours of
// every graphic under it (groups nest by multiplying), a non-interactable group makes its
// controls ignore the player, and a group that does not block raycasts lets taps fall through
// to what lies beneath. The renderer asks EffectiveAlpha for each graphic it draws.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up the tree: groups above this one do not apply.
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on `go` and its ancestors.
    static float EffectiveAlpha(const GameObject* go);
    // False when any enabled group on `go` or above it is not interactable.
    static bool Interactable(const GameObject* go);
    // False when any enabled group on `go` or above it does not block raycasts.
    static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace engine::ui
