#pragma once
// One step's hint over the screen: the screen dimmed and blocked but for a hole over the
// control to use, a pointer beside the hole that pulses once a second (on the first side of
// the hole where it lies on no other control and no label), and a short text box on
// the other half of the screen. Taps in the hole reach the control; taps anywhere else land on
// the dimming and go no further.
//
// The control is looked up every frame (panels open, the region hint follows the tapped
// region), in whatever canvas it is drawn. While it is not on the screen the whole screen
// stays blocked and the pointer waits. A hint without a target (a note to read) blocks all
// of the screen and its box carries its own button.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class TutorialHint;

// Laid over the hole: takes the taps that land in the hole but off the control itself, so
// that a map region's neighbours showing in the corners of its hole stay out of reach. Draws
// nothing.
class TutorialHoleGuard : public engine::ui::Graphic {
public:
    engine::Ref<TutorialHint> hint;
    bool HitTest(engine::Vec2 canvasPoint) const override;
};

class TutorialHint : public engine::Component {
public:
    // The control to use; empty for a note.
    std::function<engine::GameObject*()> target;
    // What a note is about (the year's result it explains), when it is on the screen: the box
    // keeps clear of it before anything but the hole, and where the band between the bars has
    // no room for both, the subject is lifted toward the top bar to make it.
    std::function<engine::GameObject*()> about;
    // The four dimming rects around the hole (children of a rect that covers the screen).
    engine::Ref<engine::ui::RectTransform> top, bottom, left, right;
    engine::Ref<engine::ui::RectTransform> pointer;
    engine::Ref<TutorialHoleGuard> guard;  // over the hole (optional)
    engine::Ref<engine::ui::RectTransform> box;
    float holePadding = 16;   // the hole is this much larger than the control on every side
    float pointerGap = 8;     // between the hole and the pointer's tip
    // Of the box from the top or the bottom of the screen: clear of the bars there.
    float boxTopMargin = 320, boxBottomMargin = 280;
    // A label this large or larger is a heading, which the box keeps off as it does controls.
    int headingSize = 52;

    // The lookup of an active object by name, or by path from it ("Canvas_Hud/BottomBar/...").
    static std::function<engine::GameObject*()> Named(std::string nameOrPath);

    // The hole in the hint's own canvas units (size 0 while the control is off the screen).
    engine::Rect hole() const { return hole_; }
    bool pointing() const { return pointing_; }
    // Whether a point of the hint's canvas falls on the control (its outline for a region).
    bool OnControl(engine::Vec2 canvasPoint) const;
    // The pointer's scale at a time in seconds: 1 to kMaxPulse and back once a second.
    static constexpr float kMaxPulse = 1.12f;
    static float Pulse(float seconds);

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
    // A control or a label in sight, but the target: what the pointer and the box keep off.
    struct Obstacle {
        engine::Rect rect;  // in the shade's units
        bool weighty;       // a control or a heading, which the box must not hide
    };
    // `area` is the shade's rect in the hint's canvas.
    std::vector<Obstacle> Obstacles(const engine::GameObject* control, engine::Rect area) const;
    // Where the box stands: the first of its spots (the other half of the screen from the
    // hole, then the rest of the free band between the bars) that hides the least.
    void PlaceBox(engine::Rect hole, bool preferTop, const std::vector<Obstacle>& obstacles, engine::Rect about);
    engine::Ref<engine::GameObject> control_;
    engine::Rect hole_{};
    bool pointing_ = false;
};
