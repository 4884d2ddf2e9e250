#pragma once
// A scrolling list: the content rect moves inside the viewport when the player drags (or turns
// the mouse wheel over it), stops at the content's edges (no overscroll) and glides on a
// little after the finger lifts. A
// press that turns into a drag here is not a click on the button under the finger.
//
// With clipChildren set, everything under the viewport draws and takes taps only inside the
// viewport's rect (ClipRect tells the renderer and the event system).
//
// Only the finger that started a drag drives it: a second finger landing on the list, or
// lifting, changes nothing. The mouse wheel scrolls by `scrollSensitivity` per notch.
//
// Normalized positions: horizontal 0 shows the content's left edge and 1 its right edge;
// vertical 1 shows the content's top and 0 its bottom (a list starts at 1).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rect
    bool horizontal = false;
    bool vertical = true;
    bool clipChildren = true;
    bool inertia = true;
    // Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    Vec2 velocity;  // canvas units per second
    float scrollSensitivity = 120;  // canvas units per wheel notch
    SceneEvent<Vec2> onValueChanged;  // the normalized position, when it moves

    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float y);
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity = {0, 0}; }

    // The viewport in canvas units.
    Rect ViewRect() const;

    // The intersection of the viewports of every clipping scroll view `go` lies inside;
    // false when none clips it.
    static bool ClipRect(const GameObject* go, Rect& out);

    bool WantsPress() const override { return false; }
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool OnScroll(Vec2 notches) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Moves the content by `delta` canvas units on the enabled axes, then back inside bounds;
    // returns the movement that was kept.
    Vec2 Move(Vec2 delta);
    // The shift that brings the content back inside the viewport, in canvas units.
    Vec2 OutOfBounds() const;
    Vec2 ParentScale() const;
    void Notify(Vec2 before);

    bool dragging_ = false;
    int dragPointer_ = 0;  // the finger that drives the drag
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;  // the content's anchoredPosition when the drag began
    Vec2 lastContent_;
};

}  // namespace engine::ui
