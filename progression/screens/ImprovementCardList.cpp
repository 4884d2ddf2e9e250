/*
 * Draws the card screen from the card manager's data and turns taps into selection, deck changes
 * and upgrades. A rebuild fills the deck slots, then the owned cards, then the kinds left over;
 * the cards vector records what is drawn and so keeps a kind from appearing twice. Taps work on
 * activeCard, which a rebuild clears, so code that changes the deck must take what it needs from
 * the views beforehand. The static events tell listeners of selections and moves.
 */
#include "progression/screens/ImprovementCardList.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/StaticReset.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/CardUi.h"
#include "progression/screens/TakeOut.h"

ImprovementCardList* ImprovementCardList::instance = nullptr;
engine::Event<CardUi*> ImprovementCardList::E_SelectCard;
engine::Event<CardUi*> ImprovementCardList::E_UnselectCard;
engine::Event<CardUi*, int32_t> ImprovementCardList::E_MoveToActiveCard;
engine::Event<CardUi*> ImprovementCardList::E_ClickUnavableCard;
static const engine::StaticReset resetStatics("ImprovementCardList", [] {
    ImprovementCardList::instance = nullptr;
    ImprovementCardList::E_SelectCard.Clear();
    ImprovementCardList::E_UnselectCard.Clear();
    ImprovementCardList::E_MoveToActiveCard.Clear();
    ImprovementCardList::E_ClickUnavableCard.Clear();
});

void ImprovementCardList::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("[ImprovementCardList] ImprovementCardList instance in set. Destroy dublicate " +
                                gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    // Removing first keeps a single subscription if this runs again, so one deck change causes one
    // rebuild.
    CardManager::E_UpdateCardHeap.Remove(this, &ImprovementCardList::UpdateUi);
    CardManager::E_UpdateCardHeap.Add(this, &ImprovementCardList::UpdateUi);
    UpdateUi();
}

void ImprovementCardList::OnDestroy() {
    CardManager::E_UpdateCardHeap.Remove(this, &ImprovementCardList::UpdateUi);
    // A duplicate destroyed in Awake must not clear the pointer to the screen that stays.
    if (instance == this) instance = nullptr;
}

// The order matters: cards is emptied first because Shown reads it, and the deck is drawn before
// the list so that deck kinds are skipped there. The selection is dropped without raising
// E_UnselectCard, since the views it could refer to are being removed.
void ImprovementCardList::UpdateUi() {
    cards.clear();
    activeCard = nullptr;
    ClearActiveSlots();
    ClearListSlots();
    UpdateActiveCards();
    UpdateCardList(true);
    ShowUpdateButton(false);
}

// Takes out only children that carry a CardUi, so other objects placed in a slot survive a
// rebuild. ClearListSlots, by contrast, empties its container entirely.
void ImprovementCardList::ClearActiveSlots() {
    for (const auto& slot : activeSlots)
        if (slot)
            for (engine::GameObject* child : slot->children())
                if (child->GetComponent<CardUi>()) progression::TakeOut(child);
}

void ImprovementCardList::ClearListSlots() {
    if (!list) return;
    for (engine::GameObject* child : list->children()) progression::TakeOut(child);
}

bool ImprovementCardList::Shown(ArmiesType kind) const {
    return std::any_of(cards.begin(), cards.end(), [&](const CardData& c) { return c.armiesType == kind; });
}

CardUi* ImprovementCardList::MakeCard(engine::GameObject* parent) {
    engine::GameObject* go = engine::Instantiate(cardPrefab, parent);
    return go ? go->GetComponent<CardUi>() : nullptr;
}

namespace {
// The first or the maximum-level form, as the card's level asks.
void Fill(CardUi& view, EnumCardPosition position, const CardData& card, const CardConfig& config,
          const CardManager& manager) {
    const ArmiesType kind = card.armiesType;
    // The level indexes the cost of the next step, a negative level counting as 0. With three
    // grades and three costs, level 2 shows its count against gradesCost[2], while level 3 has no
    // entry and takes the maximum-level form.
    const auto level = static_cast<size_t>(std::max(card.level, 0));
    if (level < config.grades.size() && level < config.gradesCost.size())
        view.SetData(position, card, config.name, manager.GetCardPower(kind), card.cardsCount, config.gradesCost[level],
                     manager.GetCardIcon(kind), manager.GetCardColor(kind));
    else
        view.SetData(position, card, config.name, manager.GetCardPower(kind), manager.GetCardIcon(kind),
                     manager.GetCardColor(kind));
}
}  // namespace

void ImprovementCardList::UpdateActiveCards() {
    CardManager* manager = CardManager::instance;
    if (!manager) return;
    const std::vector<ArmiesType>* deck = manager->GetPlayerArmiesHeaps(manager->GetActiveArmiesHeap());
    if (!deck) return;
    // Deck position i always goes with slot i: an empty or skipped position leaves its slot bare
    // and does not shift the cards after it.
    for (size_t i = 0; i < deck->size() && i < activeSlots.size(); ++i) {
        const ArmiesType kind = (*deck)[i];
        if (kind == ArmiesType::NONE) continue;
        const CardData* card = manager->GetCardData(kind);
        const CardConfig* config = manager->GetCardConfig(kind);
        if (!card || !config || !activeSlots[i]) continue;
        CardUi* view = MakeCard(activeSlots[i]);
        if (!view) continue;
        Fill(*view, EnumCardPosition::ACTIVE_SLOT, *card, *config, *manager);
        cards.push_back(*card);
    }
}

void ImprovementCardList::UpdateCardList(bool addActiveCards) {
    CardManager* manager = CardManager::instance;
    if (!manager || !list) return;
    if (addActiveCards) {
        for (const CardData& card : manager->GetPlayerCardsData()) {
            if (Shown(card.armiesType)) continue;
            const CardConfig* config = manager->GetCardConfig(card.armiesType);
            if (!config) continue;
            CardUi* view = MakeCard(list);
            if (!view) continue;
            Fill(*view, EnumCardPosition::LIST_SLOT, card, *config, *manager);
            cards.push_back(card);
        }
    }
    // Whatever kind the earlier passes did not record is drawn greyed here. A kind without player
    // data gets a record of zeros, so that the view still knows its kind when tapped.
    for (const CardConfig& config : manager->GetAllCardsConfig()) {
        if (Shown(config.armiesType)) continue;
        const CardData* owned = manager->GetCardData(config.armiesType);
        const CardData card = owned ? *owned : CardData{config.armiesType, 0, 0};
        CardUi* view = MakeCard(list);
        if (!view) continue;
        view->SetDataForNotAvable(EnumCardPosition::LIST_SLOT, card, config.name, manager->GetCardPower(card.armiesType),
                                  manager->GetCardIcon(card.armiesType), manager->GetCardColor(card.armiesType));
        cards.push_back(card);
    }
}

// Clears the selection before raising the event, so listeners already find none. They receive
// null, not the card that was selected.
void ImprovementCardList::Deselect() {
    activeCard = nullptr;
    ShowUpdateButton(false);
    E_UnselectCard.Invoke(nullptr);
}

// A card not owned only raises its event and leaves the selection alone. Otherwise the first tap
// selects, and the second always ends the selection: on another deck card it moves the selected
// kind there first, on the same card or a list card it does nothing more.
void ImprovementCardList::CardClick(CardUi* cardUi) {
    if (!cardUi) return;
    if (!cardUi->isAvable) {
        E_ClickUnavableCard.Invoke(cardUi);
        return;
    }
    if (!activeCard) {
        // Set before the button is shown, because ShowUpdateButton reads the kind from activeCard.
        activeCard = cardUi;
        ShowUpdateButton(true);
        E_SelectCard.Invoke(cardUi);
        return;
    }
    CardUi* selected = activeCard;
    if (cardUi != selected && cardUi->cardPosition == EnumCardPosition::ACTIVE_SLOT && CardManager::instance) {
        const std::vector<ArmiesType>* deck =
            CardManager::instance->GetPlayerArmiesHeaps(CardManager::instance->GetActiveArmiesHeap());
        if (deck) {
            const auto it = std::find(deck->begin(), deck->end(), cardUi->cardData.armiesType);
            if (it != deck->end()) {
                // Slot and kind are copied out before the deck changes: a tap on the deck's third
                // card gives slot 2. After a rebuild activeCard is empty, so the move event then
                // carries null and listeners must accept that.
                const auto slot = static_cast<int32_t>(it - deck->begin());
                const ArmiesType kind = selected->cardData.armiesType;
                // The deck change rebuilds the screen at once: the views above are gone after it.
                CardManager::instance->SetArmiesToActive(kind, slot);
                E_MoveToActiveCard.Invoke(activeCard ? activeCard.get() : nullptr, slot);
            }
        }
    }
    Deselect();
}

void ImprovementCardList::SlotClick(int32_t slotIndex) {
    CardUi* selected = activeCard;
    // A selected deck card is not moved to an empty slot: the tap is ignored and the selection
    // stays.
    if (!selected || selected->cardPosition == EnumCardPosition::ACTIVE_SLOT || !CardManager::instance) return;
    CardManager::instance->SetArmiesToActive(selected->cardData.armiesType, slotIndex);
    E_MoveToActiveCard.Invoke(activeCard ? activeCard.get() : nullptr, slotIndex);
    Deselect();
}

void ImprovementCardList::ShowUpdateButton(bool show) {
    if (!updateButton) return;
    if (!show) {
        updateButton->SetActive(false);
        return;
    }
    CardUi* selected = activeCard;
    CardManager* manager = CardManager::instance;
    if (!selected || !manager) return;
    const ArmiesType kind = selected->cardData.armiesType;
    // A card short of cards leaves the button as it was, hidden by the last rebuild or Deselect.
    // Lack of diamonds does not stop here; it only greys the button below.
    if (!manager->CanUpdateCardWithItsCards(kind)) return;
    if (updateCostText)
        updateCostText->text = engine::i18n::Number(static_cast<long long>(manager->GetCardGradeDiamondCost(kind)));
    // Greyed when the upgrade's check refuses it (too few diamonds); a tap on it then still
    // asks, so that the notice says why.
    if (auto* button = updateButton->GetComponent<engine::ui::Button>())
        button->interactable = manager->CanUpdateCard(kind).done();
    updateButton->SetActive(true);
}

void ImprovementCardList::ClickUpdateButton() {
    if (CardUi* selected = activeCard; selected && CardManager::instance)
        CardManager::instance->UpdateCard(selected->cardData.armiesType);
    // Runs whether or not the upgrade went through, and drops the selection, so another upgrade
    // needs the card tapped again.
    UpdateUi();
}
