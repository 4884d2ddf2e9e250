/*
 * Hands out a chest's rewards one tint tap at a time. Init stores the rewards and subscribes to
 * the tap; TapActions then hides the chest, and ShowCards picks the next reward from what is left,
 * so Init must run before the first tap.
 */
#include "progression/screens/OpenChestPopup.h"

#include "engine/i18n/Tr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/play/ChestManager.h"
#include "ui/ModalPopup.h"

void OpenChestPopup::Show(ChestType chestType, const std::vector<CardData>& cards, int32_t diamondsWon) {
    ModalPopup::Of(gameObject())->Show();
    Init(chestType, cards, diamondsWon);
}

void OpenChestPopup::Hide() { ModalPopup::Of(gameObject())->Hide(); }

void OpenChestPopup::Init(ChestType chestType, const std::vector<CardData>& cards, int32_t diamondsWon) {
    currentCardIndex = 0;
    stateId = 0;
    addCardDatas = cards;
    diamonds = diamondsWon;
    if (ChestManager* manager = ChestManager::instance) {
        if (icon) icon->sprite = manager->GetChestIcon(chestType);
        if (name) name->text = engine::i18n::Tr(manager->GetChestName(chestType));
    }
    // Removing first keeps a single subscription when Init runs again; two would use up two
    // rewards on one tap.
    ShowPopup::E_TintClick.Remove(this, &OpenChestPopup::TapActions);
    ShowPopup::E_TintClick.Add(this, &OpenChestPopup::TapActions);
}

void OpenChestPopup::OnDestroy() { ShowPopup::E_TintClick.Remove(this, &OpenChestPopup::TapActions); }

void OpenChestPopup::TapActions() {
    Hide();
    ShowCards();
}

void OpenChestPopup::ShowCards() {
    // With 50 diamonds and 2 cards, tap 1 shows the diamonds, taps 2 and 3 the cards, and tap 4
    // closes everything.
    if (diamonds > 0) {
        ShowPopup::Reward(diamonds, false);
        diamonds = 0;
    } else if (currentCardIndex >= 0 && static_cast<size_t>(currentCardIndex) < addCardDatas.size()) {
        ShowPopup::Reward(addCardDatas[static_cast<size_t>(currentCardIndex)], false);
        ++currentCardIndex;
    } else {
        ShowPopup::HideAllActivePopups();
    }
}
