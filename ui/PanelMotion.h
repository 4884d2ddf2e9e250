#pragma once
// The house motion of a panel: it opens over 150 ms (growing from 0.92 and fading in) and
// closes over 100 ms, and only then hides. The screens' components show and hide their panels
// through SetShown; an object without a PanelMotion simply switches on and off, so the
// components behave the same in a screen built without motion.
//
// The motion sits on the object that is switched on and off; it may move a child instead (a
// sheet inside its own canvas, a frame over a tint). From the moment a panel starts closing
// it is closed for the player: its controls ignore taps and taps fall through to what lies
// beneath, so nobody presses a half-closed panel.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Tween.h"

class PanelMotion : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // what moves; the object itself when empty
    engine::ui::Tween open = engine::ui::Tween::PanelOpen();
    engine::ui::Tween close = engine::ui::Tween::PanelClose();

    // Adds the motion to `go` (moving `moving`, or `go` itself) and returns it; add it this way,
    // not with AddComponent, so it knows what moves before it first opens.
    static PanelMotion* Add(engine::GameObject* go, engine::GameObject* moving = nullptr);
    // The same motion without the growth: a tint or a shade that covers the screen at every
    // moment of its opening and closing, and only fades.
    static PanelMotion* AddFade(engine::GameObject* go, engine::GameObject* moving = nullptr);
    // Shows or hides `go`: with its motion when it has one, at once otherwise. Showing a panel
    // that is closing opens it again.
    static void SetShown(engine::GameObject* go, bool on);
    // Shown, and not closing.
    static bool IsShown(const engine::GameObject* go);

    bool closing() const { return closing_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* Moving() const;
    void Interactive(bool on);
    void PlayOpen();
    void PlayClose();
    bool closing_ = false;
    bool ready_ = false;  // set up by Add
};
