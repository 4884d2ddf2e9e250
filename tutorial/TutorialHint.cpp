#include "tutorial/TutorialHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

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

}  // namespace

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
    return 1.0f + 0.06f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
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
        const Rect r = CoveredRect(control, *rt);
        const float k = ScaleOf(control) / ScaleOf(gameObject());
        hole_ = {r.x * k - area.x - holePadding, r.y * k - area.y - holePadding, r.width * k + 2 * holePadding,
                 r.height * k + 2 * holePadding};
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
                const Rect r = nameRect->WorldRect();
                const float k = ScaleOf(control) / ScaleOf(gameObject());
                aim = {r.x * k - area.x, r.y * k - area.y, r.width * k, r.height * k};
            }

    const Rect h = hole_;
    PlaceIn(top.get(), {0, 0, size.x, h.y});
    PlaceIn(bottom.get(), {0, h.y + h.height, size.x, size.y - h.y - h.height});
    PlaceIn(left.get(), {0, h.y, h.x, h.height});
    PlaceIn(right.get(), {h.x + h.width, h.y, size.x - h.x - h.width, h.height});
    if (guard) PlaceIn(RectTransform::Of(guard->gameObject()), h);

    const bool lowerHalf = h.y + h.height / 2 > size.y / 2;
    const bool aimLow = aim.y + aim.height / 2 > size.y / 2;
    if (pointer) {
        pointer->gameObject()->SetActive(pointing_);
        if (pointing_) {
            // Above a control in the lower half pointing down, below one in the upper half
            // pointing up; the tip stays put while the arrow pulses.
            const Vec2 s = pointer->sizeDelta;
            pointer->SetAnchors({0, 0}, {0, 0});
            pointer->pivot = {0.5f, 0.5f};
            float cx = aim.x + aim.width / 2;
            float cy = aimLow ? aim.y - pointerGap - s.y / 2 : aim.y + aim.height + pointerGap + s.y / 2;
            float turn = aimLow ? 90.0f : -90.0f;
            // A button as wide as a list row has its neighbours' labels right above and below:
            // the arrow lies on the row's own free right end instead, pointing at its label.
            const bool wide = control->GetComponent<engine::ui::Button>() && aim.width > 0.6f * size.x;
            if (wide) {
                cx = aim.x + aim.width - holePadding - s.x / 2;
                cy = aim.y + aim.height / 2;
                turn = 180.0f;
            }
            // Whole on the screen, whatever the control's place.
            cy = std::clamp(cy, s.y / 2, std::max(s.y / 2, size.y - s.y / 2));
            pointer->anchoredPosition = {std::clamp(cx, s.x / 2, std::max(s.x / 2, size.x - s.x / 2)), cy};
            pointer->rotation = turn;
            const float pulse = Pulse(engine::Time::unscaledTime());
            pointer->scale = {pulse, pulse};
        }
    }
    if (box) {
        // On the other half of the screen from the control; a note sits low, clear of the
        // heading of a panel opened in the middle (the year's result).
        const float y = !pointing_ ? 1.0f : (lowerHalf ? 0.0f : 1.0f);
        box->anchorMin = {box->anchorMin.x, y};
        box->anchorMax = {box->anchorMax.x, y};
        box->pivot = {0.5f, y};
        box->anchoredPosition = {box->anchoredPosition.x, pointing_ && lowerHalf ? boxTopMargin : -boxBottomMargin};
    }
}
