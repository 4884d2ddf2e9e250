#pragma once
// Routes touches to the controls under them. The scene builder adds one EventSystem to each
// scene; every frame, in its Update, it reads Input's touches (the mouse is finger 0) and
// turns them into presses, releases, clicks and drags:
//
//  - A pointer hits the topmost raycast-target graphic under it, walking DrawList() front to
//    back; graphics of inactive objects, disabled graphics, graphics under a CanvasGroup that
//    is not interactable or does not block raycasts, and parts clipped away by a ScrollView
//    are passed over, so the tap falls through to what lies beneath.
//  - The press goes to the nearest PointerHandler on the hit object or above it that wants
//    presses (Button, Toggle, Slider, InputField); the drag to the nearest that wants drags
//    (ScrollView, Slider). Moving beyond dragThreshold starts the drag; a drag taken by
//    another control than the press (a list scrolled from one of its buttons) releases the
//    press without a click.
//  - A click is a release over the same control the press went to.
//  - A press anywhere but the input field being edited ends its edit.
//  - Before a drag begins, a press that slides off its control (and back) tells it, so that
//    a button looks pressed only while the finger is on it.
//  - Escape or Back ends the edit of the focused input field, or else goes to the topmost
//    BackHandler; then it is used up (Input::GetKeyDown reads false for the rest of the frame).
//  - The mouse wheel goes to the nearest handler under the pointer that takes it (ScrollView).
//
// The pointer steps are public, and Tap / Drag run them at once, so tests press buttons of
// whole screens without a display or a frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class EventSystem : public Component {
public:
    // Travel, in canvas units of the control, that turns a press into a drag.
    static inline float dragThreshold = 15;
    // The pointer id of taps and drags made by Tap and Drag.
    static constexpr int kSyntheticPointer = -2;

    // The scene's event system (the first one awake); a second one logs a warning and idles.
    static EventSystem* current();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One frame of touches from Input (what Update does).
    static void Process();

    // The topmost graphic that takes a tap at a screen point, or nullptr.
    static Graphic* Raycast(Vec2 screenPoint);
    // Whether a pointer is over a raycast-target graphic of the interface (graphics of world
    // canvases do not count). -1: any touch that is down, else the mouse (once one has been
    // fed); otherwise the touch (or synthetic pointer) with that id, false when there is none.
    static bool IsPointerOverGameObject(int pointerId = -1);

    // The pointer steps every touch goes through, in screen pixels.
    static void PointerDown(int pointerId, Vec2 screen);
    static void PointerMove(int pointerId, Vec2 screen);
    static void PointerUp(int pointerId, Vec2 screen);
    static void PointerCancel(int pointerId);
    static bool IsPointerDown(int pointerId);

    // Test hooks. A tap at a point in canvas units (of the first canvas drawn), or at an
    // object's rect centre (a point inside its polygon for a polygon image), pressed and
    // released at once; returns the object whose graphic was hit, or nullptr.
    static GameObject* Tap(Vec2 canvasPoint);
    static GameObject* Tap(const GameObject* target);
    // Presses at `from`, moves to `to` in `steps` steps and releases, in canvas units.
    static void Drag(Vec2 from, Vec2 to, int steps = 8);
    // Canvas units of the first canvas drawn to screen pixels.
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

private:
    static void TrackInside(int pointerId, Vec2 screen, Vec2 prev);
    static void DispatchBack();
    static void DispatchWheel();
};

}  // namespace engine::ui
