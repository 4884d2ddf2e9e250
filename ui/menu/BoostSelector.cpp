/*
 * Toggles boosts for the next mission. The picks and their checks are left to BoostManager, and
 * the selector mirrors the outcome in the selected row and the reason text. BoostSlot entries
 * reach it through instance: a tap goes to SelectBoost, a tap on a greyed entry to
 * ShowPickRefusal.
 */
#include "ui/menu/BoostSelector.h"

#include <algorithm>
#include <string>

#include "engine/i18n/Tr.h"
#include "progression/play/BoostManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"

BoostSelector* BoostSelector::instance = nullptr;
static const engine::StaticReset resetStatics("BoostSelector", [] { BoostSelector::instance = nullptr; });

void BoostSelector::Awake() {
    instance = this;
    SetActiveBoostSlot(nullptr);
    UpdateBoostCount();
    // Must come last: with boosts owned, UpdateBoostCount may just have set "Show", and this
    // resets it so the list starts hidden.
    HideBoostInventoryList();
}

void BoostSelector::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BoostSelector::SelectBoost(const Boost& boost) {
    if (BoostManager::Picked(boost)) {
        RemoveBoost(boost);
        return;
    }
    if (!playerDataSO || !boostConfigSO) return;
    // A refused pick leaves the row and the reason text as they were; ShowPickRefusal writes the
    // reason.
    if (BoostManager::PickBoost(boost, *playerDataSO, *boostConfigSO)) {
        SetActiveBoostSlot(&boost);
        if (pickReasonText) pickReasonText->text.clear();
    }
}

void BoostSelector::ShowPickRefusal(const Boost& boost) {
    if (!pickReasonText || !playerDataSO || !boostConfigSO) return;
    pickReasonText->text = BoostManager::CanPickBoost(boost, *playerDataSO, *boostConfigSO).reason();
}

void BoostSelector::RemoveBoost(const Boost& boost) {
    BoostManager::UnpickBoost(boost);
    SetActiveBoostSlot(nullptr);
    if (pickReasonText) pickReasonText->text.clear();
}

void BoostSelector::SetActiveBoostSlot(const Boost* boost) {
    if (!selectedBoostSlot) return;
    selectedBoostSlot->gameObject()->SetActive(boost != nullptr);
    // One unit is passed whatever the player owns; BoostSlot prints a count only from 2, so the
    // row has no number.
    if (boost) selectedBoostSlot->SetData(*boost, 1);
}

void BoostSelector::UpdateBoostCount() {
    // The inventory holds one element per unit, so three of one kind count as 3.
    const size_t size = playerDataSO ? playerDataSO->boostInventory.size() : 0;
    if (size > 0) ShowBoostInventoryList();
    if (!boostCountText) return;
    // The count takes its language's plural form, none included: "You have 0 boosts".
    boostCountText->text =
        engine::i18n::TrN("You have {n} boost", "You have {n} boosts", static_cast<long long>(size));
}

void BoostSelector::ShowBoostInventoryList() {
    // Without the state check, each count update would restart the slide of a list already in
    // view.
    if (!boostListAnimator || boostListAnimator->IsInState("ShowState")) return;
    boostListAnimator->Play("HideState");
    boostListAnimator->ResetTrigger("Hide");
    boostListAnimator->SetTrigger("Show");
}

void BoostSelector::HideBoostInventoryList() {
    if (!boostListAnimator) return;
    boostListAnimator->ResetTrigger("Show");
    boostListAnimator->SetTrigger("Hide");
}
