#pragma once
// The service behind the army cards: per army kind, the player's card, its config, its level,
// the power and picture of a new army of that kind; card upgrades for cards and diamonds; the
// decks of five army kinds. One live instance per scene.
//
// When it is created it repairs the player's decks and gives a player without cards the
// starting VILLAGER card (RepairPlayerData). A level beyond the config's arrays (an edited save,
// an older balance) reads only the entries that exist.

#include <cstdint>
#include <vector>

#include "balance/CardConfigSO.h"
#include "campaign/ArmiesType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "progression/records/Check.h"
#include "progression/records/PlayerDataSO.h"

class CardManager : public engine::Component {
public:
    static CardManager* instance;
    static constexpr int32_t MAX_ACTIVE_CARD_SLOTS = 5;

    struct CardsIconAndColor {
        ArmiesType armiesType = ArmiesType::NONE;
        engine::ui::SpriteRef icon;
        engine::Color color;
    };

    std::vector<CardsIconAndColor> cardsIconAndColor;
    CardConfigSO* cardConfigSO = &CardConfigSO::Shared();
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();

    static engine::Event<ArmiesType, int32_t> E_SuccessUpdateCard;  // kind, new level
    static engine::Event<ArmiesType> E_FailedUpdateCard;
    static engine::Event<> E_UpdateActiveCardHeap;
    static engine::Event<> E_UpdateCardHeap;  // the card screen redraws on it

    // The card manager's start-up repair, on any player data (the simulator calls it on a
    // loaded profile): four decks when there are none, five empty slots in every deck never
    // made (or cut short), the active deck index back to 0 when it names no deck, and for a
    // player without cards one VILLAGER card (count 1, level 0) in slot 0 of the active deck.
    static void RepairPlayerData(PlayerDataSO& data);

    std::vector<CardData>& GetPlayerCardsData() const;
    const std::vector<CardConfig>& GetAllCardsConfig() const;
    // The player's card of a kind, or none.
    CardData* GetCardData(ArmiesType kind) const;
    // The kind's card balance, or none.
    const CardConfig* GetCardConfig(ArmiesType kind) const;
    // The level of the player's card, or -1 without one.
    int32_t GetCardLevel(ArmiesType kind) const;
    // -1 without a config; basePower without a card; else basePower plus grades[0..level-1].
    int32_t GetCardPower(ArmiesType kind) const;
    // gradesDiamondCost[level] of the player's card, 0 at the maximum level or without a card.
    int32_t GetCardGradeDiamondCost(ArmiesType kind) const;
    // The picture and stripe colour of the kind (the last entry of that kind wins; white).
    engine::ui::SpriteRef GetCardIcon(ArmiesType kind) const;
    engine::Color GetCardColor(ArmiesType kind) const;

    // ---- The player's card actions: a check, then the action, which runs the check first ----
    // Upgrading a card: refused without the card or its config, at the maximum level, or short
    // of gradesCost[level] cards or gradesDiamondCost[level] diamonds.
    progression::Check CanUpdateCard(ArmiesType kind) const;
    // The part of that check about the card itself (owned, with a config, below the maximum
    // level, with the cards for the next one): the card screen shows its upgrade button on it.
    progression::Check CanUpdateCardWithItsCards(ArmiesType kind) const;
    // Spends gradesCost[level] cards and gradesDiamondCost[level] diamonds for one level, then
    // saves and uploads; E_SuccessUpdateCard or E_FailedUpdateCard either way.
    void UpdateCard(ArmiesType kind);
    // Moving a card into the deck: refused for a slot outside the deck, or when the deck in use
    // names no deck.
    progression::Check CanSetArmiesToActive(ArmiesType kind, int32_t slotIndex) const;
    // Puts a kind into a slot of the active deck; a kind already in the deck swaps places with
    // the slot's occupant. Saves and uploads. A refused move changes nothing.
    void SetArmiesToActive(ArmiesType kind, int32_t slotIndex);
    // The slots of deck `index`, or none outside the decks.
    std::vector<ArmiesType>* GetPlayerArmiesHeaps(int32_t index) const;
    int32_t GetActiveArmiesHeap() const;
    // Switches the deck in use (nothing is saved); an index naming no deck is ignored.
    void SetActiveArmiesHeap(int32_t index);

    void Awake() override;
    void OnDestroy() override;

private:
    static bool AtMaxLevel(const CardData& card, const CardConfig& config);
};
