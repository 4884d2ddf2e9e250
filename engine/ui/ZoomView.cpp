/*
 * Turns wheel, pinch, drag and arrow key input into a zoom and an offset, and places the content
 * rect from them. ZoomAbout and Pan change that state and both end in Apply, which clamps the
 * offset, writes the rect and raises onMoved. A wheel notch only sets up an ease, which LateUpdate
 * plays; a pinch is tracked in Update, cancels the ease and keeps one-finger drags from panning.
 * Pointer positions are converted to canvas units first, while offset_ is in the view's local
 * units.
 */
#include "engine/ui/ZoomView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Input.h"

namespace engine::ui {

namespace {
// The content's offset on one axis: centred while it is shorter than the view, else kept
// against both edges.
float Clamp(float offset, float size, float view) {
    // With a view of 400, a size of 300 gives 50 on each side, and a size of 600 keeps the offset
    // between -200 and 0.
    if (size <= view) return (view - size) / 2;
    return std::clamp(offset, view - size, 0.0f);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

float ZoomView::FitScale() const {
    const RectTransform* own = RectTransform::Of(gameObject());
    if (!own || contentSize.x <= 0 || contentSize.y <= 0) return 1;
    const Rect r = own->LocalRect();
    // The smaller ratio lets the whole content fit: 1080 x 1320 in a 540 x 990 view gives min(0.5,
    // 0.75) = 0.5. The floor keeps the scale above zero, because ZoomAbout divides by it.
    return std::max(0.01f, std::min(r.width / contentSize.x, r.height / contentSize.y));
}

float ZoomView::ContentScale() const { return FitScale() * zoom_; }

Vec2 ZoomView::ToCanvas(Vec2 screen) const {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void ZoomView::Start() {
    Reset();
}

void ZoomView::Reset() {
    zoom_ = 1;
    easeTime_ = -1;
    // Makes Apply centre the content afresh instead of clamping the old offset.
    placed_ = false;
    Apply();
}

void ZoomView::ZoomAbout(Vec2 viewPoint, float zoom) {
    const RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    // The content point under viewPoint, in content units, before the change.
    const Rect view = own->WorldRect();
    const Vec2 k = own->WorldScale();
    const Vec2 local{(viewPoint.x - view.x) / k.x, (viewPoint.y - view.y) / k.y};
    const float before = ContentScale();
    // With offset -100, scale 1 and local 300 the point is 400; at scale 1.5 the offset becomes
    // 300 - 600 = -300, so the point stays put unless Apply's clamp moves it.
    const Vec2 point = (local - offset_) / before;
    zoom_ = std::clamp(zoom, 1.0f, std::max(1.0f, maxZoom));
    offset_ = local - point * ContentScale();
    Apply();
}

void ZoomView::Pan(Vec2 delta) {
    const RectTransform* own = RectTransform::Of(gameObject());
    const Vec2 k = own ? own->WorldScale() : Vec2{1, 1};
    // The delta is in canvas units, so under a world scale of 2 a drag of 10 shifts the offset by
    // 5.
    offset_ = offset_ + Vec2{delta.x / k.x, delta.y / k.y};
    Apply();
}

void ZoomView::Apply() {
    RectTransform* c = content.get();
    const RectTransform* own = RectTransform::Of(gameObject());
    if (!c || !own) return;
    const Rect view = own->LocalRect();
    const float s = ContentScale();
    const Vec2 size = contentSize * s;
    if (!placed_) offset_ = {(view.width - size.x) / 2, (view.height - size.y) / 2};
    placed_ = true;
    offset_ = {Clamp(offset_.x, size.x, view.width), Clamp(offset_.y, size.y, view.height)};
    if (offset_ == shownOffset_ && s == shownScale_ && view.width == shownView_.width && view.height == shownView_.height)
        return;
    // Recorded before onMoved is raised, so a handler that leads back here with nothing changed
    // returns above.
    shownOffset_ = offset_, shownScale_ = s, shownView_ = view;
    c->anchorMin = c->anchorMax = {0, 0};
    c->pivot = {0, 0};
    c->sizeDelta = contentSize;
    c->scale = {s, s};
    c->anchoredPosition = offset_;
    RequestFrame();
    Guard("ZoomView.onMoved", [&] { onMoved.Invoke(); });
}

bool ZoomView::AcceptsDrag(Vec2 /*travel*/) const { return zoom_ > 1.0001f || pinching_; }

void ZoomView::OnBeginDrag(const PointerEvent& e) {
    // -1000 means no drag is held; the first pointer owns the drag until it ends.
    if (dragPointer_ == -1000) dragPointer_ = e.pointerId;
}

void ZoomView::OnDrag(const PointerEvent& e) {
    // Two fingers pinch; the drag of one of them does not also pan.
    if (pinching_ || e.pointerId != dragPointer_) return;
    Pan(e.delta);
}

void ZoomView::OnEndDrag(const PointerEvent& e) {
    if (e.pointerId == dragPointer_) dragPointer_ = -1000;
}

bool ZoomView::OnScroll(Vec2 notches) {
    if (notches.y == 0) return false;
    // A notch during an ease builds on its target, not on the zoom reached so far: two quick
    // notches from 1 aim at 1.25, then 1.5625.
    const float from = easeTime_ >= 0 ? easeTo_ : zoom_;
    easeFrom_ = zoom_;
    easeTo_ = std::clamp(from * std::pow(wheelStep, notches.y), 1.0f, std::max(1.0f, maxZoom));
    easeAt_ = ToCanvas(Input::mouseScrollPosition());
    easeTime_ = 0;
    // Jumps at once, as LateUpdate would otherwise divide by an easeSeconds of zero.
    if (easeSeconds <= 0) {
        easeTime_ = -1;
        ZoomAbout(easeAt_, easeTo_);
    }
    RequestFrame();
    return true;
}

void ZoomView::Update() {
    // The pinch: the first two touches that are down.
    const std::vector<Touch>& touches = Input::touches();
    const Touch* a = nullptr;
    const Touch* b = nullptr;
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        if (!a) a = &t;
        else if (!b) b = &t;
    }
    if (a && b) {
        const Vec2 pa = ToCanvas(a->position), pb = ToCanvas(b->position);
        const Vec2 mid = (pa + pb) * 0.5f;
        const RectTransform* own = RectTransform::Of(gameObject());
        // When the pair of fingers changes in mid-pinch, the start values are taken again from the
        // current zoom, so the picture does not jump.
        if (!pinching_ || a->fingerId != pinchA_ || b->fingerId != pinchB_) {
            // A pinch starts only from fingers on the picture.
            const Rect view = own ? own->WorldRect() : Rect{};
            const auto inside = [&](Vec2 p) { return p.x >= view.x && p.y >= view.y && p.x <= view.x + view.width && p.y <= view.y + view.height; };
            if (!pinching_ && !(inside(pa) && inside(pb))) return;
            pinching_ = true;
            pinchA_ = a->fingerId, pinchB_ = b->fingerId;
            pinchDistance_ = std::max(1.0f, Distance(pa, pb));
            pinchZoom_ = zoom_;
            pinchMid_ = mid;
            easeTime_ = -1;
        }
        // Zoom about the point between the fingers, then follow that point as they move.
        ZoomAbout(pinchMid_, pinchZoom_ * Distance(pa, pb) / pinchDistance_);
        Pan(mid - pinchMid_);
        pinchMid_ = mid;
        return;
    }
    pinching_ = false;

    Vec2 keys{0, 0};
    // The content moves against the arrow: Left shifts it right to show more of its left side.
    if (Input::GetKey(KeyCode::Left)) keys.x += 1;
    if (Input::GetKey(KeyCode::Right)) keys.x -= 1;
    if (Input::GetKey(KeyCode::Up)) keys.y += 1;
    if (Input::GetKey(KeyCode::Down)) keys.y -= 1;
    if ((keys.x != 0 || keys.y != 0) && zoom_ > 1.0001f) {
        Pan(keys * (keySpeed * Time::unscaledDeltaTime()));
        RequestFrame();
    }
}

void ZoomView::LateUpdate() {
    if (easeTime_ >= 0) {
        easeTime_ += Time::unscaledDeltaTime();
        const float t = std::min(1.0f, easeTime_ / easeSeconds);
        // Cubic ease-out, fast at first: halfway through the time, 0.875 of the change is done.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        ZoomAbout(easeAt_, easeFrom_ + (easeTo_ - easeFrom_) * eased);
        if (t >= 1) easeTime_ = -1;
        else RequestFrame();
    }
    // The frame may have been resized (the screen turned): keep the content fitted to it.
    Apply();
}

}  // namespace engine::ui
