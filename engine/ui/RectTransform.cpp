#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

// How an object's local space maps to canvas units: canvas = origin + local * k.
struct Frame {
    Vec2 origin{0, 0};
    Vec2 k{1, 1};
    Vec2 size{0, 0};  // the rect's unscaled size in local units
};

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
    const Vec2 aMin = Mul(rt.anchorMin, parentSize);
    const Vec2 aMax = Mul(rt.anchorMax, parentSize);
    const Vec2 size = (aMax - aMin) + rt.sizeDelta;
    const Vec2 anchorRef = aMin + Mul(aMax - aMin, rt.pivot);
    const Vec2 pivotPos = anchorRef + rt.anchoredPosition + rt.animatedOffset + rt.pressOffset;
    const Vec2 min = pivotPos - Mul(size, rt.pivot);
    return {min.x, min.y, size.x, size.y};
}

Frame FrameOf(const GameObject* go);

// The frame children of `go` are laid out in; objects without a rect pass their parent's on.
Frame ParentFrameOf(const GameObject* go) {
    for (const GameObject* p = go->parent(); p; p = p->parent()) {
        if (RectTransform::Of(p) || p->GetComponent<Canvas>()) return FrameOf(p);
    }
    return CanvasFrame(nullptr);
}

Frame FrameOf(const GameObject* go) {
    if (IsRootCanvas(go)) return CanvasFrame(go->GetComponent<Canvas>());
    const RectTransform* rt = RectTransform::Of(go);
    const Frame parent = ParentFrameOf(go);
    if (!rt) return parent;
    const Rect local = RectIn(*rt, parent.size);
    const Vec2 size{local.width, local.height};
    const Vec2 pivotLocal = Vec2{local.x, local.y} + Mul(size, rt->pivot);
    const Vec2 originInParent = pivotLocal - Mul(Mul(size, rt->pivot), rt->scale);
    return {parent.origin + Mul(originInParent, parent.k), Mul(parent.k, rt->scale), size};
}

}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::offsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Mul(d, Vec2{1, 1} - pivot);
}

void RectTransform::offsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Mul(d, pivot);
}

Rect RectTransform::LocalRect() const {
    if (IsRootCanvas(gameObject())) return ParentRect();
    return RectIn(*this, ParentFrameOf(gameObject()).size);
}

Rect RectTransform::RectInParent(Vec2 parentSize) const { return RectIn(*this, parentSize); }

Rect RectTransform::ParentRect() const {
    if (IsRootCanvas(gameObject())) return gameObject()->GetComponent<Canvas>()->CanvasRect();
    const Vec2 size = ParentFrameOf(gameObject()).size;
    return {0, 0, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    const Frame f = FrameOf(gameObject());
    Rect r{f.origin.x, f.origin.y, f.size.x * f.k.x, f.size.y * f.k.y};
    // A negative scale mirrors the rect; keep the rect itself the right way round.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Vec2 RectTransform::WorldScale() const { return FrameOf(gameObject()).k; }

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    const Frame f = FrameOf(gameObject());
    return f.origin + Mul(local, f.k);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Frame f = FrameOf(gameObject());
    return Div(world - f.origin, f.k);
}

Vec2 RectTransform::WorldPivot() const {
    const Frame f = FrameOf(gameObject());
    return f.origin + Mul(Mul(f.size, pivot), f.k);
}

void RectTransform::SetWorldPivot(Vec2 world) {
    const Frame parent = ParentFrameOf(gameObject());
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
    offsetMin({left, top});
    offsetMax({-right, -bottom});
}

void RectTransform::Place(Vec2 anchor, Vec2 pos, Vec2 size) {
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
        const Vec2 t{p.x - (c * p.x - sn * p.y), p.y - (sn * p.x + c * p.y)};
        Turn next;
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
