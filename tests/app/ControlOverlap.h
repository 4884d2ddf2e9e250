#pragma once
// The controls of the top layer that overlap: two active, interactable controls that the
// player can reach (a tap at some point of each lands on it, so a control under an open popup
// or sheet does not count) and whose visible rects (clipped by their scroll views) share more
// than a sliver. Full-screen tints and the campaign map's regions stand under everything by
// design and are left out, as is a control inside another (a card in its deck slot).

#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "tests/app/ActiveObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace test {

struct Control {
    engine::GameObject* go;
    engine::Rect rect;
};

inline bool Inside(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (const engine::GameObject* p = go; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

inline engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether a tap somewhere on the rect (its centre, or a point near a corner) reaches `go`.
inline bool Reachable(const engine::GameObject* go, const engine::Rect& r) {
    const float ix = r.width * 0.2f, iy = r.height * 0.2f;
    const engine::Vec2 points[] = {{r.x + r.width / 2, r.y + r.height / 2}, {r.x + ix, r.y + iy},
                                   {r.x + r.width - ix, r.y + iy}, {r.x + ix, r.y + r.height - iy},
                                   {r.x + r.width - ix, r.y + r.height - iy}};
    for (const engine::Vec2& p : points) {
        const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(engine::ui::EventSystem::CanvasToScreen(p));
        if (!hit) continue;
        // The nearest control at or above the graphic hit takes the tap.
        for (const engine::GameObject* o = hit->gameObject(); o; o = o->parent())
            if (o->GetComponent<engine::ui::Selectable>()) {
                if (o == go) return true;
                break;
            }
    }
    return false;
}

inline std::vector<Control> TopLayerControls() {
    std::vector<Control> found;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* control = go->GetComponent<engine::ui::Selectable>();
        if (!control || !control->IsInteractable() || !engine::ui::CanvasGroup::BlocksRaycasts(go)) return;
        if (go->name.rfind("Region_", 0) == 0) return;  // the campaign map's regions
        const auto* rt = engine::ui::RectTransform::Of(go);
        if (!rt) return;
        engine::Rect rect = rt->WorldRect();
        // A tint covers its whole canvas.
        const engine::GameObject* top = go;
        while (top->parent()) top = top->parent();
        const auto* canvasRect = engine::ui::RectTransform::Of(top);
        if (canvasRect && top->GetComponent<engine::ui::Canvas>()) {
            const engine::Rect whole = canvasRect->WorldRect();
            if (rect.width >= whole.width * 0.9f && rect.height >= whole.height * 0.9f) return;
        }
        if (engine::Rect clip; engine::ui::ScrollView::ClipRect(go, clip)) rect = Intersect(rect, clip);
        if (rect.width < 1 || rect.height < 1 || !Reachable(go, rect)) return;
        found.push_back({go, rect});
    });
    return found;
}

// "PATH and PATH: W x H rp" for every pair of overlapping controls of the top layer.
inline std::vector<std::string> OverlappingControls() {
    const std::vector<Control> controls = TopLayerControls();
    std::vector<std::string> found;
    constexpr float kSliver = 2;  // rims and rounding
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (Inside(a.go, b.go) || Inside(b.go, a.go)) continue;
            const engine::Rect both = Intersect(a.rect, b.rect);
            if (both.width > kSliver && both.height > kSliver)
                found.push_back(app::PathOf(a.go) + " and " + app::PathOf(b.go) + ": " +
                                std::to_string(int(both.width)) + " x " + std::to_string(int(both.height)) + " rp");
        }
    return found;
}

}  // namespace test
