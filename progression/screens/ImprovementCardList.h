#pragma once
// The card screen: the five slots of the active deck, then the owned cards outside the deck,
// then greyed cards of the kinds not owned yet. A tap selects a card (its upgrade button shows
// when it has the cards for the next level); with a card selected, a tap on a deck card or an
// empty deck slot puts the selected kind there, swapping with a deck card. Every deck change
// and every upgrade attempt rebuilds the screen from the player data and the card balance.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/records/CardData.h"

namespace engine::ui {
class Text;
}
class CardUi;

class ImprovementCardList : public engine::Component {
public:
    static ImprovementCardList* instance;

    std::vector<engine::Ref<engine::GameObject>> activeSlots;  // slot i at index i
    engine::Ref<engine::GameObject> list;
    engine::Ref<engine::GameObject> updateButton;
    engine::Ref<engine::ui::Text> updateCostText;
    engine::Prefab cardPrefab;

    std::vector<CardData> cards;     // the cards shown, in display order
    engine::Ref<CardUi> activeCard;  // the selected card, or none

    static engine::Event<CardUi*> E_SelectCard;
    static engine::Event<CardUi*> E_UnselectCard;
    static engine::Event<CardUi*, int32_t> E_MoveToActiveCard;
    static engine::Event<CardUi*> E_ClickUnavableCard;

    void UpdateUi();
    void UpdateActiveCards();
    void UpdateCardList(bool addActiveCards);
    void ClearActiveSlots();
    void ClearListSlots();

    void CardClick(CardUi* cardUi);
    void SlotClick(int32_t slotIndex);
    void ShowUpdateButton(bool show);
    void ClickUpdateButton();

    void Awake() override;
    void OnDestroy() override;

private:
    bool Shown(ArmiesType kind) const;
    CardUi* MakeCard(engine::GameObject* parent);
    void Deselect();
};
