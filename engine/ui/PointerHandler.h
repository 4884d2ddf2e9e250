#pragma once
// What the event system tells a control about a pointer (a finger, or the mouse as finger 0).
// A component that also derives from PointerHandler receives the pointer events of taps that
// land on a raycast-target graphic of its object or of an object below it: the nearest such
// component that wants presses gets press, release and click; the nearest that wants drags
// gets the drag once the pointer has moved beyond EventSystem::dragThreshold. When the drag
// goes to another component than the press, the press is released without a click.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;        // canvas units of the receiver's canvas
    Vec2 pressPosition;   // where the pointer went down, same units
    Vec2 delta;           // movement since the previous event, same units
    Vec2 screenPosition;  // screen pixels
    GameObject* pressed = nullptr;  // the object whose graphic was hit when the pointer went down
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool WantsPress() const { return true; }
    virtual bool WantsDrag() const { return false; }
    // Asked when a drag starts, with the travel so far (canvas units): a handler that refuses
    // passes the drag to the next one above that wants drags (a horizontal slider in a list
    // lets a vertical swipe scroll the list).
    virtual bool AcceptsDrag(Vec2 /*travel*/) const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the same control it went down on, without having become a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    // While pressed, the pointer slid off the control (or back onto it) before a drag began.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    // The mouse wheel turned over the handler (notches, y away from the player); true when
    // taken, so that outer handlers do not also scroll.
    virtual bool OnScroll(Vec2 /*notches*/) { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
