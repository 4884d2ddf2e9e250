#include "tutorial/TutorialHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using engine::Rect;
using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::RectTransform;

namespace {

// A rect at `r` of its parent's space, whatever it was anchored to before.
void PlaceIn(RectTransform* rt, Rect r) {
    if (!rt) return;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {std::max(0.0f, r.width), std::max(0.0f, r.height)};
}

// What the control covers in its canvas: a polygon image (a map region) covers its outline,
// which need not sit inside its rect; anything else its rect.
Rect CoveredRect(const engine::GameObject* control, const RectTransform& rt) {
    const auto* image = control->GetComponent<engine::ui::Image>();
    if (!image || image->polygon.empty()) return rt.WorldRect();
    Vec2 lo = rt.LocalToWorld(image->polygon.front()), hi = lo;
    for (const Vec2& p : image->polygon) {
        const Vec2 w = rt.LocalToWorld(p);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScaleOf(const engine::GameObject* go) {
    const Canvas* canvas = Canvas::RootOf(go);
    return canvas ? canvas->ScaleFactor() : Canvas::DefaultScaleFactor();
}

// A rect of a canvas whose scale is `k` times the hint's, in the shade's units.
Rect InShade(const Rect& r, float k, const Rect& area) { return {r.x * k - area.x, r.y * k - area.y, r.width * k, r.height * k}; }

float Shared(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Where a label's letters stand inside its rect: its lines' extent, placed by its alignment.
Rect InkRect(const engine::ui::Text& text, const Rect& r) {
    const Vec2 want = text.PreferredSize(text.wrap ? r.width : 0);
    const float w = std::min(want.x, r.width), h = std::min(want.y, r.height);
    const int a = static_cast<int>(text.alignment);
    const float x = r.x + (r.width - w) * static_cast<float>(a % 3) / 2;
    const float y = r.y + (r.height - h) * static_cast<float>(a / 3) / 2;
    return {x, y, w, h};
}

}  // namespace

std::vector<TutorialHint::Obstacle> TutorialHint::Obstacles(const engine::GameObject* control, Rect area) const {
    // Every control and every label in sight but the one the hint points at, in the shade's
    // units: the map's regions (polygons under everything), full-screen tints and closing
    // panels aside.
    std::vector<Obstacle> found;
    const float own = ScaleOf(gameObject());
    const engine::GameObject* arrow = pointer ? pointer->gameObject() : nullptr;
    std::vector<engine::GameObject*> stack;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) stack.push_back(root);
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy() || go == arrow || (control && go == control)) continue;
        if (box && go == box->gameObject()) continue;  // the hint's own box and what it holds
        for (engine::GameObject* child : go->children()) stack.push_back(child);
        const RectTransform* rt = RectTransform::Of(go);
        // A panel on its way out lets taps by: it is gone before the player reads the arrow.
        if (!rt || !engine::ui::CanvasGroup::BlocksRaycasts(go)) continue;
        Rect r = rt->WorldRect();
        bool weighty = true;
        if (const auto* text = go->GetComponent<engine::ui::Text>()) {
            if (!text->enabled() || text->text.empty() || text->color.a <= 0.01f) continue;
            r = InkRect(*text, r);
            weighty = text->fontSize >= headingSize;
        } else if (go->GetComponent<engine::ui::Selectable>()) {
            if (const auto* image = go->GetComponent<engine::ui::Image>(); image && !image->polygon.empty()) continue;
            const Canvas* canvas = Canvas::RootOf(go);
            const Rect whole = canvas ? canvas->CanvasRect() : Canvas::DefaultRect();
            if (r.width >= 0.9f * whole.width && r.height >= 0.9f * whole.height) continue;
        } else {
            continue;
        }
        if (Rect clip; engine::ui::ScrollView::ClipRect(go, clip)) {
            const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
            const float x1 = std::min(r.x + r.width, clip.x + clip.width), y1 = std::min(r.y + r.height, clip.y + clip.height);
            if (x1 <= x0 || y1 <= y0) continue;
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        if (r.width <= 0 || r.height <= 0) continue;
        const float k = ScaleOf(go) / own;
        found.push_back({InShade(r, k, area), weighty});
    }
    return found;
}

std::function<engine::GameObject*()> TutorialHint::Named(std::string nameOrPath) {
    return [nameOrPath]() -> engine::GameObject* {
        const size_t slash = nameOrPath.find('/');
        engine::GameObject* root = engine::GameObject::Find(nameOrPath.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::GameObject* child = root->FindChild(nameOrPath.substr(slash + 1));
        return child && child->activeInHierarchy() ? child : nullptr;
    };
}

bool TutorialHint::OnControl(Vec2 canvasPoint) const {
    engine::GameObject* control = control_.get();
    if (!control || !pointing_) return false;
    const Vec2 p = canvasPoint * (ScaleOf(gameObject()) / ScaleOf(control));
    // The control's own graphic decides (a region's polygon); a control drawn by its children
    // takes its rect.
    if (const auto* graphic = control->GetComponent<engine::ui::Graphic>()) return graphic->HitTest(p);
    const RectTransform* rt = RectTransform::Of(control);
    return rt && rt->WorldRect().Contains(p);
}

bool TutorialHoleGuard::HitTest(Vec2 canvasPoint) const {
    if (!hint || !engine::ui::Graphic::HitTest(canvasPoint)) return false;
    return !hint->OnControl(canvasPoint);
}

float TutorialHint::Pulse(float seconds) {
    const float phase = seconds - std::floor(seconds);
    return 1.0f + (kMaxPulse - 1.0f) / 2 * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
}

void TutorialHint::OnEnable() { Place(); }

void TutorialHint::LateUpdate() { Place(); }

void TutorialHint::Place() {
    RectTransform* shade = top ? RectTransform::Of(top->gameObject()->parent()) : nullptr;
    if (!shade) return;
    const Rect area = shade->WorldRect();
    const Vec2 size{area.width, area.height};

    // The control's rect, from its canvas's units through screen pixels to the shade's.
    engine::GameObject* control = target ? target() : nullptr;
    control_ = control;
    const RectTransform* rt = control ? RectTransform::Of(control) : nullptr;
    pointing_ = rt && control->activeInHierarchy();
    if (pointing_) {
        const Rect r = InShade(CoveredRect(control, *rt), ScaleOf(control) / ScaleOf(gameObject()), area);
        hole_ = {r.x - holePadding, r.y - holePadding, r.width + 2 * holePadding, r.height + 2 * holePadding};
        // Kept on the screen: a control partly outside still leaves its visible part open.
        const float x0 = std::clamp(hole_.x, 0.0f, size.x), y0 = std::clamp(hole_.y, 0.0f, size.y);
        const float x1 = std::clamp(hole_.x + hole_.width, 0.0f, size.x);
        const float y1 = std::clamp(hole_.y + hole_.height, 0.0f, size.y);
        hole_ = {x0, y0, x1 - x0, y1 - y0};
        pointing_ = hole_.width > 0 && hole_.height > 0;
    }
    if (!pointing_) hole_ = {size.x / 2, size.y / 2, 0, 0};

    // The arrow aims at a map region's name plaque, the thing the hint names: above the
    // region's outline it would lie on a neighbour's name or on a panel.
    Rect aim = hole_;
    if (pointing_ && control->GetComponent<engine::ui::Image>() && !control->GetComponent<engine::ui::Image>()->polygon.empty())
        if (const engine::GameObject* name = control->FindChild("Name"))
            if (const RectTransform* nameRect = name->activeInHierarchy() ? RectTransform::Of(name) : nullptr) {
                aim = InShade(nameRect->WorldRect(), ScaleOf(control) / ScaleOf(gameObject()), area);
            }

    const Rect h = hole_;
    PlaceIn(top.get(), {0, 0, size.x, h.y});
    PlaceIn(bottom.get(), {0, h.y + h.height, size.x, size.y - h.y - h.height});
    PlaceIn(left.get(), {0, h.y, h.x, h.height});
    PlaceIn(right.get(), {h.x + h.width, h.y, size.x - h.x - h.width, h.height});
    if (guard) PlaceIn(RectTransform::Of(guard->gameObject()), h);

    const bool lowerHalf = h.y + h.height / 2 > size.y / 2;
    const bool aimLow = aim.y + aim.height / 2 > size.y / 2;
    const std::vector<Obstacle> obstacles = pointing_ || box ? Obstacles(control, area) : std::vector<Obstacle>{};
    if (pointer) {
        pointer->gameObject()->SetActive(pointing_);
        if (pointing_) {
            // Above a control in the lower half pointing down, below one in the upper half
            // pointing up; where that would lie on another control or a label, the other
            // side, then beside it, then at a corner. The tip stays put while the arrow pulses.
            const Vec2 s = pointer->sizeDelta;
            struct Spot {
                Vec2 at;
                float turn;
            };
            const float below = aim.y + aim.height + pointerGap + s.y / 2, above = aim.y - pointerGap - s.y / 2;
            const float middle = aim.y + aim.height / 2;
            std::vector<Spot> spots;
            // A button as wide as a list row has its neighbours' labels right above and below:
            // the arrow lies on the row's own free right end first, pointing at its label.
            if (control->GetComponent<engine::ui::Button>() && aim.width > 0.6f * size.x)
                spots.push_back({{aim.x + aim.width - holePadding - s.x / 2, middle}, 180.0f});
            const Spot high{{aim.x + aim.width / 2, above}, 90.0f}, low{{aim.x + aim.width / 2, below}, -90.0f};
            spots.push_back(aimLow ? high : low);
            spots.push_back(aimLow ? low : high);
            spots.push_back({{aim.x - pointerGap - s.x / 2, middle}, 0.0f});
            spots.push_back({{aim.x + aim.width + pointerGap + s.x / 2, middle}, 180.0f});
            // Then at a corner, pointing in at it across the diagonal: the tip, half the
            // arrow's length from its centre, stops the gap short of the corner.
            const float d = (pointerGap + s.x / 2) * std::numbers::sqrt2_v<float> / 2;
            spots.push_back({{aim.x - d, aim.y - d}, 45.0f});
            spots.push_back({{aim.x + aim.width + d, aim.y - d}, 135.0f});
            spots.push_back({{aim.x - d, aim.y + aim.height + d}, -45.0f});
            spots.push_back({{aim.x + aim.width + d, aim.y + aim.height + d}, -135.0f});
            // Whole on the screen, whatever the control's place.
            for (Spot& spot : spots)
                spot.at = {std::clamp(spot.at.x, s.x / 2, std::max(s.x / 2, size.x - s.x / 2)),
                           std::clamp(spot.at.y, s.y / 2, std::max(s.y / 2, size.y - s.y / 2))};
            const float reach = kMaxPulse;  // the arrow at its largest
            const Spot* best = &spots.front();
            float least = -1;
            for (const Spot& spot : spots) {
                const Rect r{spot.at.x - s.x * reach / 2, spot.at.y - s.y * reach / 2, s.x * reach, s.y * reach};
                float covered = 0;
                for (const Obstacle& o : obstacles) covered += Shared(r, o.rect);
                if (least < 0 || covered < least) least = covered, best = &spot;
                if (covered <= 0) break;
            }
            pointer->SetAnchors({0, 0}, {0, 0});
            pointer->pivot = {0.5f, 0.5f};
            pointer->anchoredPosition = best->at;
            pointer->rotation = best->turn;
            const float pulse = Pulse(engine::Time::unscaledTime());
            pointer->scale = {pulse, pulse};
        }
    }
    // A note's subject (the year's result) that leaves the box no room below it between the
    // bars is lifted toward the top bar, as far as it must and may: the note then stands
    // under it with every row in sight.
    Rect about{};
    if (engine::GameObject* subject = this->about ? this->about() : nullptr)
        if (RectTransform* srt = subject->activeInHierarchy() ? RectTransform::Of(subject) : nullptr) {
            const float k = ScaleOf(subject) / ScaleOf(gameObject());
            about = InShade(srt->WorldRect(), k, area);
            if (box) {
                const float lowest = area.height - boxBottomMargin - box->sizeDelta.y;  // the box's lowest top
                const float lift = std::min(about.y + about.height - lowest, about.y - boxTopMargin);
                if (lift > 0) {
                    srt->anchoredPosition.y -= lift / k;
                    about.y -= lift;
                }
            }
        }
    // On the other half of the screen from the control; a note sits low, clear of the heading
    // of a panel opened in the middle (the year's result).
    if (box) PlaceBox(pointing_ ? h : Rect{}, pointing_ && lowerHalf, obstacles, about);
}

void TutorialHint::PlaceBox(Rect hole, bool preferTop, const std::vector<Obstacle>& obstacles, Rect about) {
    const RectTransform* shade = RectTransform::Of(top->gameObject()->parent());
    const Rect area = shade->WorldRect();
    // The box spans the screen's width less its rims (its anchors stretch it across).
    const float height = box->sizeDelta.y, width = area.width + box->sizeDelta.x;
    const float x = (area.width - width) / 2;
    const float first = boxTopMargin, last = std::max(first, area.height - boxBottomMargin - height);
    std::vector<float> spots{preferTop ? first : last, preferTop ? last : first};
    constexpr int kSteps = 12;  // the band between, from the preferred end
    for (int i = 1; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        spots.push_back(preferTop ? first + (last - first) * t : last - (last - first) * t);
    }
    // The hole must stay open and a note's subject in sight; a control or a heading hidden
    // weighs far more than a label.
    const bool subject = about.width > 0 && about.height > 0;
    constexpr float kHole = 1e6f, kSubject = 1e4f, kWeighty = 100;
    float best = spots.front(), least = -1;
    for (float y : spots) {
        const Rect r{x, y, width, height};
        float cost = Shared(r, hole) * kHole + (subject ? Shared(r, about) * kSubject : 0);
        for (const Obstacle& o : obstacles) cost += Shared(r, o.rect) * (o.weighty ? kWeighty : 1);
        if (least < 0 || cost < least) least = cost, best = y;
        if (cost <= 0) break;
    }
    box->anchorMin = {box->anchorMin.x, 0};
    box->anchorMax = {box->anchorMax.x, 0};
    box->pivot = {0.5f, 0};
    box->anchoredPosition = {box->anchoredPosition.x, best};
}
