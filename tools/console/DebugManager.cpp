/*
 * Latches a key press in the frame update and spends it in the fixed step, where the start of a
 * gesture flips the state and tells the listeners.
 */
#include "tools/console/DebugManager.h"

#include "engine/ui/Input.h"

namespace Quarn::Utils::Components::Debug {

using engine::ui::Input;
using engine::ui::KeyCode;

void DebugManager::Init() {
    if (!removed()) enebleEvent.Invoke(enabled);
}

void DebugManager::Start() { Init(); }

void DebugManager::Update() {
    if (removed()) return;
    if (Input::GetKeyDown(KeyCode::BackQuote)) keyPressed_ = true;
}

void DebugManager::FixedUpdate() {
    if (removed()) return;
    const bool gesture = Input::touchCount() == kToggleTouches || keyPressed_;
    // Cleared before the checks below, so a press made during a held touch is spent, not saved for
    // later.
    keyPressed_ = false;
    if (!gesture) {
        readyToSwitchEnable = true;
        return;
    }
    if (!readyToSwitchEnable) return;
    enabled = !enabled;
    enebleEvent.Invoke(enabled);
    readyToSwitchEnable = false;
}

}  // namespace Quarn::Utils::Components::Debug
