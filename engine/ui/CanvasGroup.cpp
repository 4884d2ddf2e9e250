/*
 * Answers what the enabled groups on an object and its ancestors do to it, with one walk up the
 * parents that hands each group to the query's own visitor. The alpha query multiplies along the
 * whole walk, while the two yes/no queries end it at the first no. Nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents; `visit` returns
// false to stop early.
template <class F>
void WalkGroups(const GameObject* go, F&& visit) {
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // The remaining groups on this same object are still visited; only the parents are cut
            // off.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    WalkGroups(go, [&](const CanvasGroup& g) {
        a *= mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::Interactable(const GameObject* go) {
    bool ok = true;
    // The assignment doubles as the visitor's result, so the first false ends the walk and stays
    // the answer.
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
