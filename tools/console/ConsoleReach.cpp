/*
 * Polls the active scene and sets the console's objects to match. Update works in a fixed order:
 * close what is out of reach, see whether the pad or console is still open, then show or hide the
 * buttons.
 */
#include "tools/console/ConsoleReach.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "tools/console/OpenDebuger.h"
#include "tools/console/PinCodeChecker.h"

bool ConsoleReach::InReach() const {
    if (engine::SceneManager::IsLoading()) return false;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && std::find(scenes.begin(), scenes.end(), scene->name()) != scenes.end();
}

void ConsoleReach::ClosePad() {
    engine::GameObject* pad = pinPad.get();
    if (!pad) return;
    if (auto* checker = pad->GetComponent<PinCodeChecker>()) checker->ClearPin();
    pad->SetActive(false);
}

void ConsoleReach::CloseConsole() {
    if (engine::GameObject* c = console.get()) c->SetActive(false);
}

void ConsoleReach::Update() {
    const bool reach = InReach();
    if (!reach) {
        // Tested first, so the pin is cleared once on leaving, not on every frame out of reach.
        if (pinPad && pinPad->activeSelf()) ClosePad();
        CloseConsole();
    }
    const bool open = (pinPad && pinPad->activeSelf()) || (console && console->activeSelf());
    engine::GameObject* buttons = hiddenButtons.get();
    if (!buttons) return;
    const bool want = reach && !open;
    // Acting only on a change means the checks are cleared once per hiding, which includes the
    // moment the pad or console opens.
    if (buttons->activeSelf() != want) {
        buttons->SetActive(want);
        // A sequence half-pressed in another scene does not carry into this one.
        if (!want && OpenDebuger::instance) OpenDebuger::instance->ClearChecks();
    }
}
