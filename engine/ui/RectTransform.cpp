/*
 * Resolves anchored rects into canvas units. Each rect has a frame (origin, accumulated scale,
 * unscaled size) built from its parent's frame, so a query climbs to the root canvas and the
 * result is composed on the way back down. CachedFrame reuses the stored frame while its inputs
 * match, and Relink renews the upward links when the tree version changes. Setters only write
 * fields; the next query notices the difference. Rotation stays out of frames and is composed
 * separately by WorldTurn.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// An axis scaled to zero has no inverse; it yields 0 rather than infinity or NaN.
Vec2 Div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

using Frame = RectTransform::Frame;

Frame CanvasFrame(const Canvas* canvas) {
    const Rect r = canvas ? canvas->CanvasRect() : Canvas::DefaultRect();
    return {{0, 0}, {1, 1}, {r.width, r.height}};
}

bool IsRootCanvas(const GameObject* go) {
    const Canvas* own = go->GetComponent<Canvas>();
    return own && Canvas::RootOf(go) == own;
}

// The rect of `rt` in the local space of a parent of `parentSize`.
Rect RectIn(const RectTransform& rt, Vec2 parentSize) {
    // Own scale is not applied here. For example, a parent 1000 wide with anchors 0.25 and 0.75,
    // sizeDelta -100 and a centred pivot gives a width of 400 starting at 300.
    const Vec2 aMin = Mul(rt.anchorMin, parentSize);
    const Vec2 aMax = Mul(rt.anchorMax, parentSize);
    const Vec2 size = (aMax - aMin) + rt.sizeDelta;
    const Vec2 anchorRef = aMin + Mul(aMax - aMin, rt.pivot);
    const Vec2 pivotPos = anchorRef + rt.anchoredPosition + rt.animatedOffset + rt.pressOffset;
    const Vec2 min = pivotPos - Mul(size, rt.pivot);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

void RectTransform::Relink() const {
    // Clearing everything also drops the valid flag, so a frame made under the old links cannot be
    // reused.
    cache_ = FrameCache{};
    cache_.tree = Object::TreeVersion();
    const GameObject* go = gameObject();
    if (IsRootCanvas(go)) {
        cache_.canvas = go->GetComponent<Canvas>();
        cache_.isRootCanvas = true;
        return;
    }
    // Objects without a rect (and nested canvases without one) pass their parent's frame on.
    for (const GameObject* p = go->parent(); p; p = p->parent()) {
        // The canvas test comes before the rect test, because a root canvas's own rect fields must
        // not affect its children. If the climb finds neither, both links stay null and
        // ParentFrame falls back to the default canvas rect.
        if (IsRootCanvas(p)) {
            cache_.canvas = p->GetComponent<Canvas>();
            return;
        }
        if (const RectTransform* rt = Of(p)) {
            cache_.parentRect = rt;
            return;
        }
    }
}

Frame RectTransform::ParentFrame() const {
    if (cache_.tree != Object::TreeVersion()) Relink();
    if (cache_.parentRect) return cache_.parentRect->CachedFrame();
    return CanvasFrame(cache_.canvas);
}

const Frame& RectTransform::CachedFrame() const {
    // This must run first: it may relink, which resets the isRootCanvas and valid flags read
    // below.
    const Frame parent = ParentFrame();
    if (cache_.isRootCanvas) {
        cache_.frame = parent;
        return cache_.frame;
    }
    const Inputs in{anchorMin, anchorMax, pivot, anchoredPosition + animatedOffset + pressOffset, sizeDelta, scale};
    if (cache_.valid && in == cache_.inputs && parent == cache_.parent) return cache_.frame;
    const Rect local = RectIn(*this, parent.size);
    const Vec2 size{local.width, local.height};
    const Vec2 pivotLocal = Vec2{local.x, local.y} + Mul(size, pivot);
    // Scaling keeps the pivot fixed. A rect at 0 with size 100, pivot 0.5 and scale 2 has its
    // pivot at 50, so its origin moves to -50 and it spans to 150.
    const Vec2 originInParent = pivotLocal - Mul(Mul(size, pivot), scale);
    cache_.frame = {parent.origin + Mul(originInParent, parent.k), Mul(parent.k, scale), size};
    cache_.inputs = in;
    cache_.parent = parent;
    cache_.valid = true;
    return cache_.frame;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::offsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    // Moving the top-left corner by d shrinks the size by d, and the position shift keeps the
    // opposite corner still. With size 100, a centred pivot and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10; the maximum stays 50.
    sizeDelta -= d;
    anchoredPosition += Mul(d, Vec2{1, 1} - pivot);
}

void RectTransform::offsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Mul(d, pivot);
}

Rect RectTransform::LocalRect() const {
    const Frame parent = ParentFrame();
    if (cache_.isRootCanvas) return {0, 0, parent.size.x, parent.size.y};
    return RectIn(*this, parent.size);
}

Rect RectTransform::RectInParent(Vec2 parentSize) const { return RectIn(*this, parentSize); }

Rect RectTransform::ParentRect() const {
    const Frame parent = ParentFrame();
    // Relink sets the canvas together with isRootCanvas, so the pointer is not null here.
    if (cache_.isRootCanvas) return cache_.canvas->CanvasRect();
    return {0, 0, parent.size.x, parent.size.y};
}

Rect RectTransform::WorldRect() const {
    const Frame f = CachedFrame();
    Rect r{f.origin.x, f.origin.y, f.size.x * f.k.x, f.size.y * f.k.y};
    // A negative scale mirrors the rect; keep the rect itself the right way round.
    if (r.width < 0) {
        // Origin 200 with width -100 becomes x 100 with width 100, covering the same span.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Vec2 RectTransform::WorldScale() const { return CachedFrame().k; }

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    const Frame f = CachedFrame();
    return f.origin + Mul(local, f.k);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Frame f = CachedFrame();
    return Div(world - f.origin, f.k);
}

Vec2 RectTransform::WorldPivot() const {
    const Frame f = CachedFrame();
    return f.origin + Mul(Mul(f.size, pivot), f.k);
}

void RectTransform::SetWorldPivot(Vec2 world) {
    const Frame parent = ParentFrame();
    // The position is in parent units, so the canvas distance is divided by the parent's scale;
    // own scale does not matter because it leaves the pivot in place.
    anchoredPosition += Div(world - WorldPivot(), parent.k);
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
    const Rect r = LocalRect();
    sizeDelta += size - Vec2{r.width, r.height};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    // The anchors must already span the parent for these to act as insets. Right and bottom are
    // negated because offsetMax points outwards from the bottom-right corner.
    offsetMin({left, top});
    offsetMax({-right, -bottom});
}

void RectTransform::Place(Vec2 anchor, Vec2 pos, Vec2 size) {
    // Sharing one value puts the matching point of the rect on the anchor: (1,1) with position
    // (-10,-10) sits 10 units inside the bottom-right corner.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = pos;
    sizeDelta = size;
}

RectTransform::Turn RectTransform::WorldTurn() const {
    Turn out;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        const RectTransform* rt = Of(g);
        if (!rt || rt->rotation == 0) continue;
        // This ancestor turns everything inside it (already turned by those below) about its
        // own pivot in the unturned layout.
        const float rad = rt->rotation * 3.14159265358979f / 180.0f;
        const float c = std::cos(rad), sn = std::sin(rad);
        const Vec2 p = rt->WorldPivot();
        // The shift p - R*p keeps the pivot fixed. At 90 degrees with pivot (100,50) it is
        // (150,-50), which brings the rotated pivot (-50,100) back to (100,50).
        const Vec2 t{p.x - (c * p.x - sn * p.y), p.y - (sn * p.x + c * p.y)};
        Turn next;
        // The ancestor's turn is applied after the accumulated one, so the old shift is rotated as
        // well; swapping the order would turn children about the wrong point.
        next.cos = c * out.cos - sn * out.sin;
        next.sin = sn * out.cos + c * out.sin;
        next.shift = {c * out.shift.x - sn * out.shift.y + t.x, sn * out.shift.x + c * out.shift.y + t.y};
        next.degrees = out.degrees + rt->rotation;
        next.identity = false;
        out = next;
    }
    return out;
}

RectTransform* RectTransform::Of(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!go || go->destroyed()) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

}  // namespace engine::ui
