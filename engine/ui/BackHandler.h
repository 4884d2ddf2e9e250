#pragma once
// One layer of the Escape/Back stack. Put it on a popup, a panel or a screen: while it is
// active and enabled it is on the stack, the most recently enabled on top. When the player
// presses Escape (or the phone's Back), the topmost layer's onBack runs and the key is used
// up, so the layer beneath (or the screen's own Escape handling) never sees it too. The event
// system dispatches it; a field being edited takes Escape before any layer.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace engine::ui {

class BackHandler : public Component {
public:
    SceneEvent<> onBack;

    // Runs onBack of the topmost layer; false when the stack is empty.
    static bool HandleBack();
    // The topmost layer, or nullptr.
    static BackHandler* Top();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enabledAt_ = 0;
};

}  // namespace engine::ui
