#pragma once
// A picture that can be zoomed and panned inside a frame: a map, a large drawing. The content
// rect (a child of the view, `contentSize` canvas units at zoom 1 before fitting) opens fitted
// whole and centred in the view's rect; from there:
//
//  - two fingers pinch it between 1 (fitted) and maxZoom, about the point between them, and
//    pan it as they move together;
//  - one finger (or the mouse) drags it once it is zoomed in; at zoom 1 a drag is refused, so
//    a finger that slides a little on a control still taps it;
//  - the wheel zooms about the pointer, easing to each notch's zoom over `easeSeconds`;
//  - the arrow keys pan it while they are held.
//
// It never shows bare frame beside the content once the content is larger than the frame: on
// each axis the content is centred while it is smaller than the view and kept against the
// view's edges once it is larger. The view clips what lies under it (it is a ScrollView that
// does not scroll by itself), so a zoomed picture stays inside its frame.
//
// The view sets the content's anchors, pivot, size, scale and position every frame; onMoved
// is raised on the frame the content's place or zoom changed.

#include "engine/core/SceneEvent.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ZoomView : public ScrollView {
public:
    Vec2 contentSize{1080, 1320};
    float maxZoom = 3;
    float wheelStep = 1.25f;      // zoom factor of one wheel notch
    float easeSeconds = 0.15f;    // the wheel's zoom eases over this long
    float keySpeed = 900;         // canvas units per second of an arrow key's pan
    SceneEvent<> onMoved;

    ZoomView() { horizontal = vertical = inertia = false; }

    float zoom() const { return zoom_; }
    // The content's scale: the fitted scale times the zoom.
    float ContentScale() const;
    // Zooms to `zoom` (clamped) keeping the content point under `viewPoint` (canvas units)
    // where it is, at once.
    void ZoomAbout(Vec2 viewPoint, float zoom);
    // Moves the content by `delta` canvas units (kept inside the bounds).
    void Pan(Vec2 delta);
    // Back to fitted and centred.
    void Reset();

    bool WantsDrag() const override { return true; }
    bool AcceptsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool OnScroll(Vec2 notches) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    float FitScale() const;
    // Places the content from zoom_ and offset_ after clamping; raises onMoved on a change.
    void Apply();
    Vec2 ToCanvas(Vec2 screen) const;

    float zoom_ = 1;
    Vec2 offset_{0, 0};  // the content's top-left in the view's local units
    bool placed_ = false;
    // The wheel's eased zoom.
    float easeFrom_ = 1, easeTo_ = 1, easeTime_ = -1;
    Vec2 easeAt_{0, 0};
    // The pinch under way: the two fingers' start and the zoom it started from.
    bool pinching_ = false;
    int pinchA_ = -1, pinchB_ = -1;
    float pinchDistance_ = 0, pinchZoom_ = 1;
    Vec2 pinchMid_{0, 0};
    int dragPointer_ = -1000;
    // What was last applied, so that a still view changes nothing.
    Vec2 shownOffset_{-1e9f, -1e9f};
    float shownScale_ = -1;
    Rect shownView_{};
};

}  // namespace engine::ui
