#include "engine/ui/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
void Walk(const GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeSelf() || go->destroyed()) return;
    const bool hasRect = RectTransform::Of(go) != nullptr;
    for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && hasRect && g->isActiveAndEnabled()) out.push_back(g);
    }
    for (GameObject* child : go->children()) {
        if (child->GetComponent<Canvas>()) continue;  // a nested canvas draws in its own turn
        Walk(child, out);
    }
}
}  // namespace

std::vector<Graphic*> DrawList() {
    std::vector<Graphic*> out;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->isActiveAndEnabled()) continue;
        // A canvas under a disabled canvas is hidden with it.
        bool hidden = false;
        for (const GameObject* p = canvas->gameObject()->parent(); p && !hidden; p = p->parent())
            if (auto* outer = p->GetComponent<Canvas>(); outer && !outer->enabled()) hidden = true;
        if (!hidden) Walk(canvas->gameObject(), out);
    }
    return out;
}

}  // namespace engine::ui
