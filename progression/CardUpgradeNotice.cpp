/*
 * Listens for the card manager's failed-upgrade event and shows the price in a caption that a
 * delayed call hides again.
 */
#include "progression/CardUpgradeNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/CardManager.h"

void CardUpgradeNotice::Awake() {
    CardManager::E_FailedUpdateCard.Add(this, &CardUpgradeNotice::Failed);
    if (text) text->gameObject()->SetActive(false);
}

void CardUpgradeNotice::OnDestroy() { CardManager::E_FailedUpdateCard.Remove(this, &CardUpgradeNotice::Failed); }

void CardUpgradeNotice::Failed(ArmiesType kind) {
    if (!text) return;
    const CardManager* cards = CardManager::instance;
    const int32_t price = cards ? cards->GetCardGradeDiamondCost(kind) : 0;
    text->text = "Not enough diamonds: the upgrade costs " + std::to_string(price);
    text->gameObject()->SetActive(true);
    // A second failure restarts the display time; otherwise the first timer would hide the new
    // message early.
    if (hide_) StopRoutine(hide_);
    // The delayed call holds its own reference to the label and not this component.
    engine::Ref<engine::ui::Text> label = text;
    hide_ = Invoke(
        [label] {
            if (label) label->gameObject()->SetActive(false);
        },
        kShownSeconds);
}
