#pragma once
// What the lesson's pointer lies on: every control and every label in sight (but the control it
// points at, the map's regions under everything, full-screen tints and closing panels) that shares more than a
// sliver with the pointer's rect.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ActiveObjects.h"
#include "tests/app/ControlOverlap.h"
#include "tutorial/TutorialHint.h"

namespace test {

// A rect of an object's canvas in screen pixels.
inline engine::Rect OnScreen(const engine::GameObject* go, engine::Rect r) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(go);
    const float k = canvas ? canvas->ScaleFactor() : engine::ui::Canvas::DefaultScaleFactor();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

// "PATH" for everything the pointer of an open hint lies on (run with the shade lifted).
inline std::vector<std::string> UnderThePointer();

// Whether a label shows at a point of the screen: with the lesson's shade lifted, what takes a
// tap there is the label's own plaque (or nothing, or a pointer), not a panel drawn over it.
inline bool LabelShowsAt(const engine::GameObject* label, engine::Vec2 screen,
                         const std::vector<const engine::GameObject*>& arrows) {
    const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(screen);
    if (!hit) return true;
    for (const engine::GameObject* a : arrows)
        if (Inside(hit->gameObject(), a)) return true;
    const engine::GameObject* plaque = label->parent() ? label->parent() : label;
    return Inside(hit->gameObject(), plaque) || Inside(plaque, hit->gameObject());
}

inline std::vector<std::string> UnderThePointerInSight() {
    std::vector<std::string> found;
    std::vector<std::pair<engine::Rect, const engine::GameObject*>> pointers;  // and their targets
    std::vector<const engine::GameObject*> arrows;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* hint = go->GetComponent<TutorialHint>();
        if (!hint || !hint->pointing() || !hint->pointer || !hint->pointer->gameObject()->activeInHierarchy()) return;
        pointers.push_back({OnScreen(go, hint->pointer->WorldRect()), hint->target ? hint->target() : nullptr});
        arrows.push_back(hint->pointer->gameObject());
    });
    if (pointers.empty()) return found;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* rt = engine::ui::RectTransform::Of(go);
        if (!rt || !engine::ui::CanvasGroup::BlocksRaycasts(go)) return;  // a closing panel
        engine::Rect r = rt->WorldRect();
        if (const auto* text = go->GetComponent<engine::ui::Text>()) {
            if (!text->enabled() || text->text.empty() || text->color.a <= 0.01f) return;
            r = LetterRect(*text, r);
        } else if (go->GetComponent<engine::ui::Selectable>()) {
            if (const auto* image = go->GetComponent<engine::ui::Image>(); image && !image->polygon.empty()) return;
            const auto* canvas = engine::ui::Canvas::RootOf(go);
            const engine::Rect whole = canvas ? canvas->CanvasRect() : engine::ui::Canvas::DefaultRect();
            if (r.width >= 0.9f * whole.width && r.height >= 0.9f * whole.height) return;
        } else {
            return;
        }
        if (engine::Rect clip; engine::ui::ScrollView::ClipRect(go, clip)) r = Intersect(r, clip);
        r = OnScreen(go, r);
        for (const auto& [arrow, target] : pointers) {
            bool aimed = false;
            for (const engine::GameObject* p = go; p && !aimed; p = p->parent()) aimed = p == target;
            const engine::Rect both = Intersect(arrow, r);
            const float sliver = 2 * (arrow.width / 112);  // two units of the pointer's canvas
            if (aimed || both.width <= sliver || both.height <= sliver) continue;
            // A label hidden there under a panel drawn over it is not covered by the pointer.
            if (go->GetComponent<engine::ui::Text>() &&
                !LabelShowsAt(go, {both.x + both.width / 2, both.y + both.height / 2}, arrows))
                continue;
            found.push_back(app::PathOf(go));
        }
    });
    return found;
}

// Runs `check` with the shade of every open hint lifted: its tints and its hole's guard take no
// tap meanwhile, so what the overlay draws over the dimmed screen (the skip control, a hint's
// box) shows as cover of the controls and headings the player sees through the dimming.
inline std::vector<std::string> WithTheShadeLifted(const std::function<std::vector<std::string>()>& check) {
    std::vector<engine::ui::Graphic*> lifted;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* hint = go->GetComponent<TutorialHint>();
        if (!hint) return;
        for (const auto& part : {hint->top, hint->bottom, hint->left, hint->right})
            if (part)
                if (auto* image = part->gameObject()->GetComponent<engine::ui::Image>(); image && image->raycastTarget)
                    lifted.push_back(image);
        if (hint->guard && hint->guard->raycastTarget) lifted.push_back(hint->guard.get());
    });
    for (engine::ui::Graphic* g : lifted) g->raycastTarget = false;
    std::vector<std::string> found = check();
    for (engine::ui::Graphic* g : lifted) g->raycastTarget = true;
    return found;
}

inline std::vector<std::string> UnderThePointer() { return WithTheShadeLifted(UnderThePointerInSight); }

}  // namespace test
