/*
 * Sets the panel from two different sources: Awake and a press go by whether cloud saving is on,
 * the end of the watch by whether the user is signed in. waitResult keeps a second watch from
 * starting.
 */
#include "persistence/ShowGoogleAuthButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/GoogleAuth.h"

namespace {
constexpr int kChecks = 20;
constexpr float kCheckInterval = 0.5f;

bool CloudSavingOn() { return GoogleAuth::instance && GoogleAuth::instance->IsUseGoogleAuth(); }
}  // namespace

void ShowGoogleAuthButton::ShowPanel(bool show) {
    if (buttonPanel) buttonPanel->SetActive(show);
}

void ShowGoogleAuthButton::Awake() { ShowPanel(!CloudSavingOn()); }

void ShowGoogleAuthButton::Auth() {
    if (waitResult) return;
    engine::Debug::Log("Activate google auth");
    if (GoogleAuth::instance) GoogleAuth::instance->ActivateGoogleAuth();
    ShowPanel(!CloudSavingOn());
    // Set before the routine starts: if the routine finished within StartRoutine, setting the flag
    // afterwards would block the button for good.
    waitResult = true;
    StartRoutine(WatchSignIn());
}

engine::Routine ShowGoogleAuthButton::WatchSignIn() {
    for (int check = 0; check < kChecks; ++check) {
        if (GPGS_Manager::IsAutentificated()) break;
        co_await engine::WaitForSeconds{kCheckInterval};
    }
    waitResult = false;
    ShowPanel(!GPGS_Manager::IsAutentificated());
}
