/*
 * Runs a check every frame to set a button's interactable flag, and keeps the refusal's reason for
 * the tap listener that GuardByCheck adds.
 */
#include "scenes/campaign/CommandButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/ShowPopup.h"

namespace scenes::campaign {

// Checks once at the start, without waiting for the first LateUpdate.
void CommandButton::Start() { LateUpdate(); }

void CommandButton::LateUpdate() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button || !check) return;
    const Verdict verdict = check();
    reason_ = verdict.done ? std::string() : verdict.reason;
    if (button->interactable != verdict.done) button->interactable = verdict.done;
}

CommandButton* GuardByCheck(engine::ui::Button* button, std::function<Verdict()> check) {
    auto* guard = button->gameObject()->AddComponent<CommandButton>();
    guard->check = std::move(check);
    button->onDisabledClick.AddListener([ref = engine::Ref<CommandButton>(guard)] {
        // Shows the reason stored by the latest check; an empty one opens no notice.
        if (ref && !ref->reason().empty()) ShowPopup::Info(ref->reason());
    });
    return guard;
}

}  // namespace scenes::campaign
