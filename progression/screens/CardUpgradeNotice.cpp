/*
 * Turns a failed-upgrade event into a short-lived caption: the handler asks the card manager for
 * the refusal's reason, shows it and starts a routine that hides it again. An empty reason shows
 * nothing.
 */
#include "progression/screens/CardUpgradeNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/cards/CardManager.h"

void CardUpgradeNotice::Awake() {
    CardManager::E_FailedUpdateCard.Add(this, &CardUpgradeNotice::Failed);
    if (text) text->gameObject()->SetActive(false);
}

void CardUpgradeNotice::OnDestroy() { CardManager::E_FailedUpdateCard.Remove(this, &CardUpgradeNotice::Failed); }

void CardUpgradeNotice::Failed(ArmiesType kind) {
    if (!text) return;
    const CardManager* cards = CardManager::instance;
    // The upgrade's own check says why, as the greyed button does.
    const std::string reason = cards ? cards->CanUpdateCard(kind).reason() : std::string();
    if (reason.empty()) return;
    text->text = reason;
    text->gameObject()->SetActive(true);
    // A second refusal restarts the wait; otherwise the first one's timer would hide the new
    // caption early.
    if (hide_) StopRoutine(hide_);
    engine::Ref<engine::ui::Text> label = text;
    hide_ = Invoke(
        [label] {
            if (label) label->gameObject()->SetActive(false);
        },
        kShownSeconds);
}
