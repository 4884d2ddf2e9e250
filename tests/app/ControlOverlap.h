#pragma once
// Two checks of the controls the player can tap, from the object tree:
//
//  - the controls of the top layer that overlap: two active, interactable controls that the
//    player can reach (a tap at some point of each lands on it, so a control under an open
//    popup or sheet does not count) and whose visible rects (clipped by their scroll views)
//    share more than a sliver;
//  - the controls that something covers: an active, interactable control drawn as usable, where
//    a tap on part of it lands on something else (a label, a panel, another control) while a
//    tap on another part reaches it. A control under a veil (the dark, see-through tint of
//    a popup or of the lesson's shade) is drawn as not to be used, and one hidden whole under
//    an opaque panel is not drawn at all; neither counts.
//
// Full-screen tints and the campaign map's regions stand under everything by design and are
// left out, as is a control inside another (a card in its deck slot).
//
// A third check does for headings (the titles of screens and panels) what the second does for
// controls: a heading in sight that something lies over in part.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "tests/app/ActiveObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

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

// The five points a tap on the rect is tried at: its centre and a point near each corner;
// `rims` adds one near the middle of each edge, for a cover that leaves only a strip in sight.
inline std::vector<engine::Vec2> ProbePoints(const engine::Rect& r, bool rims = false) {
    const float ix = r.width * 0.2f, iy = r.height * 0.2f;
    std::vector<engine::Vec2> points{{r.x + r.width / 2, r.y + r.height / 2}, {r.x + ix, r.y + iy},
                                     {r.x + r.width - ix, r.y + iy}, {r.x + ix, r.y + r.height - iy},
                                     {r.x + r.width - ix, r.y + r.height - iy}};
    if (rims) {
        const float ex = r.width * 0.08f, ey = r.height * 0.08f;
        points.insert(points.end(), {{r.x + ex, r.y + r.height / 2}, {r.x + r.width - ex, r.y + r.height / 2},
                                     {r.x + r.width / 2, r.y + ey}, {r.x + r.width / 2, r.y + r.height - ey}});
    }
    return points;
}

// The control that takes a tap landing on a graphic: the nearest one at or above it.
inline const engine::GameObject* ControlOf(const engine::GameObject* go) {
    for (const engine::GameObject* o = go; o; o = o->parent())
        if (o->GetComponent<engine::ui::Selectable>()) return o;
    return nullptr;
}

// The rect of an active, interactable control the player could tap, clipped by its scroll
// view; false for what the checks leave out: the map's regions, which lie under everything,
// and a control as large as its whole canvas (a tint that closes a popup). With `greyed`, a
// control drawn greyed counts too: it is in sight all the same.
inline bool TappableRect(const engine::GameObject* go, engine::Rect& rect, bool greyed = false) {
    const auto* control = go->GetComponent<engine::ui::Selectable>();
    if (!control || (!greyed && !control->IsInteractable()) || !engine::ui::CanvasGroup::BlocksRaycasts(go)) return false;
    if (go->name.rfind("Region_", 0) == 0) return false;
    const auto* rt = engine::ui::RectTransform::Of(go);
    if (!rt) return false;
    rect = rt->WorldRect();
    const engine::GameObject* top = go;
    while (top->parent()) top = top->parent();
    const auto* canvasRect = engine::ui::RectTransform::Of(top);
    if (canvasRect && top->GetComponent<engine::ui::Canvas>()) {
        const engine::Rect whole = canvasRect->WorldRect();
        if (rect.width >= whole.width * 0.9f && rect.height >= whole.height * 0.9f) return false;
    }
    if (engine::Rect clip; engine::ui::ScrollView::ClipRect(go, clip)) rect = Intersect(rect, clip);
    return rect.width >= 1 && rect.height >= 1;
}

// Whether a tap somewhere on the rect (its centre, or a point near a corner) reaches `go`.
inline bool Reachable(const engine::GameObject* go, const engine::Rect& r) {
    for (const engine::Vec2& p : ProbePoints(r)) {
        const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(engine::ui::EventSystem::CanvasToScreen(p));
        if (hit && ControlOf(hit->gameObject()) == go) return true;
    }
    return false;
}

inline std::vector<Control> TopLayerControls() {
    std::vector<Control> found;
    ForEachActiveObject([&](engine::GameObject* go) {
        engine::Rect rect;
        if (TappableRect(go, rect) && Reachable(go, rect)) found.push_back({go, rect});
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

// A dark, see-through graphic laid over a screen to say that what lies under it waits.
inline bool IsVeil(const engine::ui::Graphic& g) {
    const engine::Color c = g.DrawnColor();
    const auto* image = dynamic_cast<const engine::ui::Image*>(&g);
    return image && !image->sprite && c.a > 0.05f && c.a < 0.95f && std::max({c.r, c.g, c.b}) < 0.35f;
}

// What a tap at each of `points` lands on: nothing to report while one of them lands on a veil
// or none reaches the thing itself (`own` says which hits are its own); else where the first
// other hit lies, as "covered by PATH at x, y".
inline std::string CoverAt(const std::vector<engine::Vec2>& points,
                           const std::function<bool(const engine::GameObject*)>& own) {
    const engine::ui::Graphic* cover = nullptr;
    engine::Vec2 at{};
    bool seen = false;  // some part shows: a tap there lands on the thing itself
    for (const engine::Vec2& p : points) {
        const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(engine::ui::EventSystem::CanvasToScreen(p));
        if (!hit) continue;
        if (IsVeil(*hit)) return {};  // drawn as waiting, like a control under a popup
        if (own(hit->gameObject())) {
            seen = true;
            continue;
        }
        if (!cover) {
            cover = hit;
            at = p;
        }
    }
    if (!cover || !seen) return {};
    return "covered by " + app::PathOf(cover->gameObject()) + " at " + std::to_string(int(at.x)) + ", " +
           std::to_string(int(at.y));
}

// "PATH: covered by PATH at x, y" for every control drawn as usable (and, with `greyed`, as
// greyed, tried along its rims too) that something covers.
inline std::vector<std::string> CoveredControls(bool greyed = false) {
    std::vector<std::string> found;
    ForEachActiveObject([&](engine::GameObject* go) {
        engine::Rect rect;
        if (!TappableRect(go, rect, greyed)) return;
        const std::string cover = CoverAt(ProbePoints(rect, greyed), [go](const engine::GameObject* hit) {
            const engine::GameObject* control = ControlOf(hit);
            return control && (Inside(control, go) || Inside(go, control));
        });
        if (!cover.empty()) found.push_back(app::PathOf(go) + ": " + cover);
    });
    return found;
}

// The extent of a text's letters in its rect `r`, placed there by its alignment.
inline engine::Rect LetterRect(const engine::ui::Text& text, engine::Rect r) {
    const engine::Vec2 want = text.PreferredSize(text.wrap ? r.width : 0);
    const float w = std::min(want.x, r.width), h = std::min(want.y, r.height);
    const int a = static_cast<int>(text.alignment);
    return {r.x + (r.width - w) * static_cast<float>(a % 3) / 2, r.y + (r.height - h) * static_cast<float>(a / 3) / 2, w, h};
}

// A title of a screen or a panel: the book face at the heading's size or larger.
inline bool IsHeading(const engine::ui::Text& text) {
    return text.enabled() && !text.text.empty() && text.color.a > 0.01f && text.font == scenes::kit::Theme::bookFace &&
           text.fontSize >= scenes::kit::Theme::heading;
}

// "PATH: covered by PATH at x, y" for every heading in sight that something lies over in part:
// a tap on some of its letters lands on its own panel, on another part on something that is not.
inline std::vector<std::string> CoveredHeadings() {
    std::vector<std::string> found;
    ForEachActiveObject([&](engine::GameObject* go) {
        const auto* text = go->GetComponent<engine::ui::Text>();
        const auto* rt = engine::ui::RectTransform::Of(go);
        if (!text || !rt || !IsHeading(*text) || !engine::ui::CanvasGroup::BlocksRaycasts(go)) return;
        engine::Rect rect = LetterRect(*text, rt->WorldRect());
        if (engine::Rect clip; engine::ui::ScrollView::ClipRect(go, clip)) rect = Intersect(rect, clip);
        if (rect.width < 1 || rect.height < 1) return;
        const std::string cover = CoverAt(ProbePoints(rect), [go](const engine::GameObject* hit) {
            return Inside(go, hit) || Inside(hit, go);
        });
        if (!cover.empty()) found.push_back(app::PathOf(go) + ": " + cover);
    });
    return found;
}

}  // namespace test
