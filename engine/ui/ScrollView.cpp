#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units per second below which a glide ends

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The shift along one axis that brings [c, c + cs) back over [v, v + vs): a short content
// sits at the start, a long one may not leave a gap at either end.
float AxisShift(float c, float cs, float v, float vs) {
    if (cs <= vs) return v - c;
    if (c > v) return v - c;
    if (c + cs < v + vs) return (v + vs) - (c + cs);
    return 0;
}
}  // namespace

Rect ScrollView::ViewRect() const {
    if (const RectTransform* v = viewport.get()) return v->WorldRect();
    const RectTransform* own = RectTransform::Of(gameObject());
    return own ? own->WorldRect() : Rect{};
}

Vec2 ScrollView::ParentScale() const {
    const RectTransform* c = content.get();
    const RectTransform* parent = c ? RectTransform::Of(c->gameObject()->parent()) : nullptr;
    return parent ? parent->WorldScale() : Vec2{1, 1};
}

Vec2 ScrollView::OutOfBounds() const {
    const RectTransform* c = content.get();
    if (!c) return {0, 0};
    const Rect cw = c->WorldRect(), vw = ViewRect();
    return {horizontal ? AxisShift(cw.x, cw.width, vw.x, vw.width) : 0,
            vertical ? AxisShift(cw.y, cw.height, vw.y, vw.height) : 0};
}

Vec2 ScrollView::Move(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    const Vec2 k = ParentScale();
    const Vec2 before = c->anchoredPosition;
    const Vec2 masked{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    c->anchoredPosition += Div(masked, k);
    c->anchoredPosition += Div(OutOfBounds(), k);
    return Mul(c->anchoredPosition - before, k);
}

void ScrollView::Notify(Vec2 before) {
    const Vec2 now = normalizedPosition();
    if (now != before) Guard("ScrollView.onValueChanged", [&] { onValueChanged.Invoke(now); });
}

Vec2 ScrollView::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return {0, 1};
    const Rect cw = c->WorldRect(), vw = ViewRect();
    const float rangeX = cw.width - vw.width, rangeY = cw.height - vw.height;
    return {rangeX > 0 ? mathf::Clamp01((vw.x - cw.x) / rangeX) : 0,
            rangeY > 0 ? mathf::Clamp01(1 - (vw.y - cw.y) / rangeY) : 1};
}

void ScrollView::normalizedPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vec2 before = normalizedPosition();
    const Rect cw = c->WorldRect(), vw = ViewRect();
    const float rangeX = cw.width - vw.width, rangeY = cw.height - vw.height;
    Vec2 shift{0, 0};
    if (rangeX > 0) shift.x = (vw.x - mathf::Clamp01(p.x) * rangeX) - cw.x;
    if (rangeY > 0) shift.y = (vw.y - (1 - mathf::Clamp01(p.y)) * rangeY) - cw.y;
    c->anchoredPosition += Div(shift, ParentScale());
    StopMovement();
    Notify(before);
}

void ScrollView::horizontalNormalizedPosition(float x) { normalizedPosition({x, normalizedPosition().y}); }
void ScrollView::verticalNormalizedPosition(float y) { normalizedPosition({normalizedPosition().x, y}); }

// The event system follows OnBeginDrag with OnDrag for the same movement.
void ScrollView::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || (dragging_ && e.pointerId != dragPointer_)) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    StopMovement();
    dragStartPointer_ = e.pressPosition;
    dragStartContent_ = c->anchoredPosition;
    lastContent_ = c->anchoredPosition;
}

// The content follows the finger from where it went down, so the slop before the drag began
// is not lost; bounds are applied to the result, so pulling past an edge never builds up.
void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || !dragging_ || e.pointerId != dragPointer_) return;
    const Vec2 before = normalizedPosition();
    const Vec2 travel = e.position - dragStartPointer_;
    c->anchoredPosition = dragStartContent_;
    Move(travel);
    Notify(before);
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
    if (e.pointerId == dragPointer_) dragging_ = false;
}

bool ScrollView::OnScroll(Vec2 notches) {
    if (!content || dragging_) return false;
    // Away from the player shows what lies above (or to the left); a list that scrolls only
    // sideways takes the ordinary wheel too.
    Vec2 delta{notches.x * -scrollSensitivity, notches.y * scrollSensitivity};
    if (horizontal && !vertical && delta.x == 0) delta.x = delta.y;
    const Vec2 before = normalizedPosition();
    StopMovement();
    const Vec2 kept = Move(delta);
    Notify(before);
    if (kept.x != 0 || kept.y != 0) RequestFrame();
    return true;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    if (LayoutGroup* layout = c->gameObject()->GetComponent<LayoutGroup>(); layout && layout->isActiveAndEnabled())
        layout->Rebuild();
    const float dt = Time::unscaledDeltaTime();
    const Vec2 before = normalizedPosition();
    if (dragging_) {
        // The glide speed is the content's recent speed under the finger, smoothed, so a
        // finger that stops before lifting leaves the list still.
        if (dt > 0) {
            const Vec2 moved = Mul(c->anchoredPosition - lastContent_, ParentScale());
            const Vec2 now = moved / dt;
            const float f = std::min(1.0f, dt * 10);
            velocity = velocity + (now - velocity) * f;
        }
        lastContent_ = c->anchoredPosition;
        return;
    }
    if (!inertia) StopMovement();
    if (dt > 0 && (velocity.x != 0 || velocity.y != 0)) {
        RequestFrame();  // the glide moves the picture without input
        const Vec2 wanted = velocity * dt;
        const Vec2 kept = Move(wanted);
        // Hitting an edge ends the glide on that axis.
        if (std::fabs(kept.x - wanted.x) > 0.001f) velocity.x = 0;
        if (std::fabs(kept.y - wanted.y) > 0.001f) velocity.y = 0;
        const float decay = std::pow(decelerationRate, dt);
        velocity = velocity * decay;
        if (velocity.Length() < kStopSpeed) StopMovement();
        else RequestFrame();
    } else {
        Move({0, 0});  // the content may have changed size: keep it in bounds
    }
    Notify(before);
}

bool ScrollView::ClipRect(const GameObject* go, Rect& out) {
    if (!go) return false;
    std::vector<const GameObject*> ancestors;
    for (const GameObject* a = go->parent(); a; a = a->parent()) ancestors.push_back(a);
    bool any = false;
    for (const GameObject* a : ancestors) {
        for (const ScrollView* s : a->GetComponents<ScrollView>()) {
            if (!s->enabled() || !s->clipChildren) continue;
            const GameObject* view = s->viewport ? s->viewport->gameObject() : a;
            // Only what lies inside the viewport is clipped (a scroll bar beside it is not).
            if (std::find(ancestors.begin(), ancestors.end(), view) == ancestors.end()) continue;
            const Rect r = s->ViewRect();
            out = any ? Intersect(out, r) : r;
            any = true;
        }
    }
    return any;
}

}  // namespace engine::ui
