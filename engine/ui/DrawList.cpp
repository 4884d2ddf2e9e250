#include "engine/ui/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {
// A nested canvas that draws in its own turn is passed over where it stands in the tree.
bool OwnTurn(const GameObject* go) {
    const Canvas* canvas = go->GetComponent<Canvas>();
    return canvas && canvas->DrawsOnItsOwn();
}

void Walk(const GameObject* go, std::vector<Graphic*>& out, const ScrollView* pending = nullptr);

// The content of a clipping list: only rows that reach into the viewport are walked.
void WalkContent(const GameObject* content, const ScrollView& view, std::vector<Graphic*>& out) {
    const RectTransform* crt = RectTransform::Of(content);
    if (!crt || !crt->WorldTurn().identity) {
        for (GameObject* child : content->children()) Walk(child, out);
        return;
    }
    const Rect cw = crt->WorldRect();
    const Rect local = crt->LocalRect();
    const Vec2 k = crt->WorldScale();
    const Rect vw = view.ViewRect();
    for (GameObject* child : content->children()) {
        if (OwnTurn(child)) continue;
        if (const RectTransform* rt = RectTransform::Of(child); rt && rt->rotation == 0) {
            const Rect r = rt->RectInParent({local.width, local.height});
            const float x0 = cw.x + r.x * k.x, y0 = cw.y + r.y * k.y;
            const float x1 = x0 + r.width * k.x, y1 = y0 + r.height * k.y;
            if (y1 <= vw.y || y0 >= vw.y + vw.height || x1 <= vw.x || x0 >= vw.x + vw.width) continue;
        }
        Walk(child, out);
    }
}

// `pending`: a clipping list above whose content has not been reached yet (it may sit under
// a viewport object).
void Walk(const GameObject* go, std::vector<Graphic*>& out, const ScrollView* pending) {
    if (!go->activeSelf() || go->destroyed()) return;
    const bool hasRect = RectTransform::Of(go) != nullptr;
    const ScrollView* clipper = pending;
    for (const auto& c : go->components()) {
        if (auto* g = ComponentCast<Graphic>(c.get()); g && hasRect && g->isActiveAndEnabled()) out.push_back(g);
        if (auto* s = ComponentCast<ScrollView>(c.get()); s && s->isActiveAndEnabled() && s->clipChildren) clipper = s;
    }
    const GameObject* content = clipper && clipper->content ? clipper->content->gameObject() : nullptr;
    for (GameObject* child : go->children()) {
        if (OwnTurn(child)) continue;  // a nested canvas draws in its own turn
        if (child == content && child->activeSelf()) {
            for (const auto& c : child->components())
                if (auto* g = ComponentCast<Graphic>(c.get()); g && RectTransform::Of(child) && g->isActiveAndEnabled()) out.push_back(g);
            WalkContent(child, *clipper, out);
            continue;
        }
        Walk(child, out, clipper);
    }
}
}  // namespace

std::vector<Graphic*> DrawList() {
    std::vector<Graphic*> out;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->isActiveAndEnabled() || !canvas->DrawsOnItsOwn()) continue;
        // A canvas under a disabled canvas is hidden with it.
        bool hidden = false;
        for (const GameObject* p = canvas->gameObject()->parent(); p && !hidden; p = p->parent())
            if (auto* outer = p->GetComponent<Canvas>(); outer && !outer->enabled()) hidden = true;
        if (!hidden) Walk(canvas->gameObject(), out);
    }
    return out;
}

}  // namespace engine::ui
