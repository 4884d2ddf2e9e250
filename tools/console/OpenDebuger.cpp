/*
 * Tracks the hidden button sequence as one flag per step. Each press goes through SetCheck, which
 * sets the next flag or starts over, then Validate opens the pin pad once all flags are set. A
 * single instance receives the presses.
 */
#include "tools/console/OpenDebuger.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "services/analytics/Analytics.h"

void OpenDebuger::Awake() {
    // The first instance stays registered; a later one destroys its own object and leaves the
    // pointer alone.
    if (instance && instance != this) {
        engine::Debug::LogError("[OpenDebuger] Instance is set. destroy " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
}

void OpenDebuger::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OpenDebuger::SetCheck(int index) {
    if (index < 0 || static_cast<size_t>(index) >= checks.size()) {
        ClearChecks();
        return;
    }
    const size_t i = static_cast<size_t>(index);
    // A repeated press clears everything and then counts as a fresh one: after 0, 1, another 0
    // leaves step 0 set, while another 1 finds step 0 unset and leaves nothing.
    if (checks[i]) ClearChecks();
    if (i > 0 && !checks[i - 1]) {
        ClearChecks();
    } else {
        checks[i] = true;
    }
    Validate();
}

// The empty test matters because all_of is true for an empty list.
bool OpenDebuger::Check() const {
    return !checks.empty() && std::all_of(checks.begin(), checks.end(), [](bool b) { return b; });
}

void OpenDebuger::Validate() {
    if (!Check()) return;
    if (engine::GameObject* pad = passwordCanvas.get()) pad->SetActive(true);
    ClearChecks();
    services::Analytics::Instance().LogEvent("Debuger_Open");
}

void OpenDebuger::ClearChecks() { std::fill(checks.begin(), checks.end(), false); }

static const engine::StaticReset resetStatics("OpenDebuger", [] { OpenDebuger::instance = nullptr; });
