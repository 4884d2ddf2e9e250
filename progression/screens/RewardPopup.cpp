/*
 * Fills one slot with a single reward view, a card or a diamond card, and plays its entrance. Both
 * Show overloads open the modal, then Init clears the slot, builds the view and ends in Shown,
 * which starts the animation and may arm closing by tap.
 */
#include "progression/screens/RewardPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/CardUi.h"
#include "progression/screens/DiamondCardUi.h"
#include "progression/screens/TakeOut.h"
#include "ui/ModalPopup.h"

void RewardPopup::Reset() {
    if (animator) {
        // A trigger still pending from an earlier show could start the entrance too soon, so it is
        // cleared before the hidden state.
        animator->ResetTrigger("ShowCard");
        animator->Play("HideCardState");
    }
    if (cardSlot)
        for (engine::GameObject* child : cardSlot->children()) progression::TakeOut(child);
}

void RewardPopup::Shown(bool tapHide) {
    if (animator) animator->SetTrigger("ShowCard");
    // Without tapHide the taps are left to the caller, as OpenChestPopup needs to step through its
    // rewards.
    if (tapHide) ShowPopup::E_TintClick.Add(this, &RewardPopup::CloseTap);
}

void RewardPopup::Show(const CardData& cardData, bool tapHide) {
    ModalPopup::Of(gameObject())->Show();
    Init(cardData, tapHide);
}

void RewardPopup::Show(int32_t diamonds, bool tapHide) {
    ModalPopup::Of(gameObject())->Show();
    Init(diamonds, tapHide);
}

void RewardPopup::Hide() { ModalPopup::Of(gameObject())->Hide(); }

void RewardPopup::Init(const CardData& cardData, bool tapHide) {
    Reset();
    CardManager* manager = CardManager::instance;
    const ArmiesType kind = cardData.armiesType;
    const CardConfig* config = manager ? manager->GetCardConfig(kind) : nullptr;
    engine::GameObject* go = config && cardSlot ? engine::Instantiate(cardPrefab, cardSlot) : nullptr;
    if (auto* view = go ? go->GetComponent<CardUi>() : nullptr) {
        // A found config implies a manager. The owned record fills the view when there is one, but
        // the received count still comes from cardData.
        const CardData* owned = manager->GetCardData(kind);
        const CardData card = owned ? *owned : cardData;
        const int32_t level = manager->GetCardLevel(kind);
        const auto L = static_cast<size_t>(std::max(level, 0));
        // At level 3 with 3 grades there is no index 3, so the view gets neither counts nor cost.
        if (L < config->grades.size() && L < config->gradesCost.size())
            view->SetData(EnumCardPosition::POPUP, card, config->name, manager->GetCardPower(kind), card.cardsCount,
                          config->gradesCost[L], cardData.cardsCount, manager->GetCardIcon(kind),
                          manager->GetCardColor(kind));
        else
            view->SetData(EnumCardPosition::POPUP, card, config->name, manager->GetCardPower(kind),
                          manager->GetCardIcon(kind), manager->GetCardColor(kind));
    }
    Shown(tapHide);
}

void RewardPopup::Init(int32_t diamonds, bool tapHide) {
    Reset();
    engine::GameObject* go = cardSlot ? engine::Instantiate(cardDiamondPrefab, cardSlot) : nullptr;
    if (auto* card = go ? go->GetComponent<DiamondCardUi>() : nullptr) card->SetData(diamonds);
    Shown(tapHide);
}

void RewardPopup::CloseTap() {
    // One tap closes, and unsubscribing keeps later tint taps from reaching this popup.
    ShowPopup::E_TintClick.Remove(this, &RewardPopup::CloseTap);
    Hide();
}

void RewardPopup::OnDestroy() { ShowPopup::E_TintClick.Remove(this, &RewardPopup::CloseTap); }
