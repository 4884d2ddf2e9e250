#pragma once
// Switches the on-screen log on and off: a five-finger touch or the back-quote key flips
// `enabled` and raises `enebleEvent` with the new value. One gesture flips it once, however
// long it is held: the next flip needs a step without the gesture first.
//
// The check runs every fixed step, as the gesture is a held state. A key press lasts one
// frame, and a frame may have no fixed step (60 frames against 50 steps a second), so the
// press is remembered from the frame until the next step reads it.

#include "tools/BoolEvent.h"
#include "tools/IInitable.h"
#include "tools/console/DebugBase.h"

namespace Quarn::Utils::Components::Debug {

class DebugManager : public DebugBase, public IInitable {
public:
    bool enabled = false;
    BoolEvent enebleEvent;
    bool readyToSwitchEnable = true;

    static constexpr int kToggleTouches = 5;

    // Raises enebleEvent(enabled), so the scene shows the state it starts in.
    void Init() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool keyPressed_ = false;  // the back-quote went down since the last fixed step
};

}  // namespace Quarn::Utils::Components::Debug
