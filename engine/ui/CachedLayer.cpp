/*
 * Climbs the parent chain from an object to the layer that decides its caching.
 */
#include "engine/ui/CachedLayer.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

const CachedLayer* CachedLayer::Of(const GameObject* go) {
    // A disabled layer does not stop the climb.
    for (const GameObject* g = go; g; g = g->parent())
        if (const auto* layer = g->GetComponent<CachedLayer>(); layer && layer->enabled())
            return layer->cached ? layer : nullptr;
    return nullptr;
}

}  // namespace engine::ui
