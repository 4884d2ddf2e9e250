/*
 * Reads and changes the player's army cards and decks in the record behind playerDataSO, with
 * powers and costs taken from cardConfigSO. Awake registers the instance and repairs that record.
 * UpdateCard and SetArmiesToActive run their check first, then change the record, save it locally
 * and start the upload. A passed check is also what guarantees the pointers and indices these
 * actions then use without testing them again. Changes are announced through the static events,
 * whose listeners are dropped on a static reset.
 */
#include "progression/cards/CardManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "progression/cards/ProgressSave.h"

CardManager* CardManager::instance = nullptr;
engine::Event<ArmiesType, int32_t> CardManager::E_SuccessUpdateCard;
engine::Event<ArmiesType> CardManager::E_FailedUpdateCard;
engine::Event<> CardManager::E_UpdateActiveCardHeap;
engine::Event<> CardManager::E_UpdateCardHeap;
static const engine::StaticReset resetStatics("CardManager", [] {
    CardManager::instance = nullptr;
    CardManager::E_SuccessUpdateCard.Clear();
    CardManager::E_FailedUpdateCard.Clear();
    CardManager::E_UpdateActiveCardHeap.Clear();
    CardManager::E_UpdateCardHeap.Clear();
});

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }

bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Null when the stored index names no deck. The pointer goes into userArmiesHeaps, so it must not
// be kept across a change of that vector's size.
ArmiesHeap* ActiveDeck(PlayerDataSO& data) {
    if (!InRange(data.activeArmiesHeap, data.userArmiesHeaps.size())) return nullptr;
    return &data.userArmiesHeaps[static_cast<size_t>(data.activeArmiesHeap)];
}
}  // namespace

// The order matters: decks are made first, then filled up to full slots, then the index is
// corrected. Only after that is it certain that ActiveDeck finds a deck and that its slot 0 exists
// for the starting card. Running it again on repaired data changes nothing.
void CardManager::RepairPlayerData(PlayerDataSO& data) {
    if (data.userArmiesHeaps.empty()) data.userArmiesHeaps.assign(PlayerDataSO::kDeckCount, ArmiesHeap::Unmade());
    // Slots are only added, at the end: a deck cut to 3 slots keeps them and gets empty ones
    // behind.
    for (ArmiesHeap& deck : data.userArmiesHeaps)
        if (deck.userArmies.size() < ArmiesHeap::kSlots) deck.userArmies.resize(ArmiesHeap::kSlots, ArmiesType::NONE);
    if (!ActiveDeck(data)) {
        engine::Debug::LogWarning("[CardManager] Active deck " + std::to_string(data.activeArmiesHeap) +
                                  " is not a deck, deck 0 is used");
        data.activeArmiesHeap = 0;
    }
    if (data.userCardData.empty()) {
        data.userCardData = {CardData{ArmiesType::VILLAGER, 1, 0}};
        ActiveDeck(data)->userArmies[0] = ArmiesType::VILLAGER;
    }
}

void CardManager::Awake() {
    // A duplicate is not registered but still goes on to the checks and the repair below, which
    // leave already repaired data as it is.
    if (instance && instance != this) {
        engine::Debug::LogError("[CardManager] Card manager instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
    } else {
        instance = this;
    }
    if (!cardConfigSO) engine::Debug::LogError("[CardManager] CardConfigSO not set!!!");
    if (!playerDataSO) {
        engine::Debug::LogError("[CardManager] PlayerDataSO not set!!!");
        return;
    }
    RepairPlayerData(*playerDataSO);
}

void CardManager::OnDestroy() {
    // A duplicate being destroyed must not unregister the live manager.
    if (instance == this) instance = nullptr;
}

std::vector<CardData>& CardManager::GetPlayerCardsData() const { return playerDataSO->userCardData; }

const std::vector<CardConfig>& CardManager::GetAllCardsConfig() const { return cardConfigSO->cardConfig; }

// The pointer refers to an element of userCardData, so adding or removing cards can invalidate it.
// The first card of the kind is the one used.
CardData* CardManager::GetCardData(ArmiesType kind) const {
    if (!playerDataSO) return nullptr;
    for (CardData& card : playerDataSO->userCardData)
        if (card.armiesType == kind) return &card;
    return nullptr;
}

const CardConfig* CardManager::GetCardConfig(ArmiesType kind) const {
    if (!cardConfigSO) return nullptr;
    for (const CardConfig& config : cardConfigSO->cardConfig)
        if (config.armiesType == kind) return &config;
    return nullptr;
}

int32_t CardManager::GetCardLevel(ArmiesType kind) const {
    const CardData* card = GetCardData(kind);
    return card ? card->level : -1;
}

int32_t CardManager::GetCardPower(ArmiesType kind) const {
    const CardConfig* config = GetCardConfig(kind);
    if (!config) return -1;
    const CardData* card = GetCardData(kind);
    int32_t power = config->basePower;
    if (!card) return power;
    // With basePower 10, grades 3 and 4 and level 2, the power is 17. Level 5 gives 17 too,
    // because the loop stops where the grades end.
    for (int32_t i = 0; i < card->level && InRange(i, config->grades.size()); ++i)
        power += config->grades[static_cast<size_t>(i)];
    return power;
}

int32_t CardManager::GetCardGradeDiamondCost(ArmiesType kind) const {
    const CardData* card = GetCardData(kind);
    const CardConfig* config = GetCardConfig(kind);
    // Bounded by the diamond costs alone, while AtMaxLevel goes by the shortest of three arrays. A
    // cost returned here therefore does not mean that the upgrade is allowed; CanUpdateCard tells
    // that.
    if (!card || !config || !InRange(card->level, config->gradesDiamondCost.size())) return 0;
    return config->gradesDiamondCost[static_cast<size_t>(card->level)];
}

engine::ui::SpriteRef CardManager::GetCardIcon(ArmiesType kind) const {
    engine::ui::SpriteRef icon;
    for (const auto& entry : cardsIconAndColor)
        if (entry.armiesType == kind) icon = entry.icon;
    return icon;
}

engine::Color CardManager::GetCardColor(ArmiesType kind) const {
    engine::Color color = engine::Color::White();
    for (const auto& entry : cardsIconAndColor)
        if (entry.armiesType == kind) color = entry.color;
    return color;
}

// The level doubles as the index of the next upgrade: with arrays of 4, 3 and 4 entries, level 2
// can still rise and level 3 is the highest. A negative level counts as highest too, so a card
// that is not at its maximum has a valid index into all three arrays.
bool CardManager::AtMaxLevel(const CardData& card, const CardConfig& config) {
    // The three arrays go together; the shortest one bounds the upgrades, so an uneven config
    // is never read past its end.
    const size_t upgrades = std::min({config.grades.size(), config.gradesCost.size(), config.gradesDiamondCost.size()});
    return card.level < 0 || !InRange(card.level, upgrades);
}

progression::Check CardManager::CanUpdateCard(ArmiesType kind) const {
    // Has to come first: once it passes, the record, the card and the config exist and the level
    // is a valid index, which the lines below take for granted.
    if (progression::Check cards = CanUpdateCardWithItsCards(kind); !cards) return cards;
    const CardData& card = *GetCardData(kind);
    return progression::Check::Diamonds(playerDataSO->diamonds(),
                                        GetCardConfig(kind)->gradesDiamondCost[static_cast<size_t>(card.level)]);
}

progression::Check CardManager::CanUpdateCardWithItsCards(ArmiesType kind) const {
    using progression::Check;
    const CardData* card = GetCardData(kind);
    const CardConfig* config = GetCardConfig(kind);
    if (!card) return Check::Refused(engine::i18n::Tr("You have no card of this army"));
    if (!config) return Check::Refused(engine::i18n::Tr("This army has no card balance"));
    if (AtMaxLevel(*card, *config)) return Check::Refused(engine::i18n::Tr("This card is at its highest level"));
    const size_t level = static_cast<size_t>(card->level);
    const int32_t cards = config->gradesCost[level];
    // The shortfall is computed in 64 bits, so an extreme saved count cannot overflow it. With 10
    // needed and 4 held the message says 6.
    if (card->cardsCount < cards)
        return Check::Refused(engine::i18n::TrN("Not enough cards: {n} more needed", "Not enough cards: {n} more needed",
                                                static_cast<int64_t>(cards) - card->cardsCount));
    return Check::Done();
}

// A refusal raises E_FailedUpdateCard before returning. E_SuccessUpdateCard is raised from the
// save's callback, so it can come after this method has returned.
void CardManager::UpdateCard(ArmiesType kind) {
    CardData* card = GetCardData(kind);
    const CardConfig* config = GetCardConfig(kind);
    if (!card || !config)
        engine::Debug::LogError(std::string("[CardManager] CardData: ") + Flag(card) + ". CardConfig: " + Flag(config));
    // This check also refuses a missing card or config, which was only logged above, so both
    // pointers are valid from here on.
    if (!CanUpdateCard(kind)) {
        E_FailedUpdateCard.Invoke(kind);
        return;
    }
    // The old level is kept because it indexes both costs. At level 1 with card costs 5 and 10, a
    // card with a count of 12 pays 10, keeps 2 and becomes level 2.
    const size_t level = static_cast<size_t>(card->level);
    card->cardsCount -= config->gradesCost[level];
    playerDataSO->diamonds(playerDataSO->diamonds() - config->gradesDiamondCost[level]);
    card->level = card->level + 1;
    // The card screen shows the new level once it is on disk, so a game killed at once keeps it.
    progression::SaveLocal([kind, level = card->level](bool) { E_SuccessUpdateCard.Invoke(kind, level); });
    progression::UploadToCloud();
}

// Looks only at the deck in use and the slot; the kind plays no part in the answer.
progression::Check CardManager::CanSetArmiesToActive(ArmiesType, int32_t slotIndex) const {
    using progression::Check;
    const PlayerDataSO& data = *playerDataSO;
    // The move itself makes the decks that were never made, so the check counts them made.
    const size_t decks = data.userArmiesHeaps.empty() ? PlayerDataSO::kDeckCount : data.userArmiesHeaps.size();
    if (!InRange(data.activeArmiesHeap, decks)) return Check::Refused(engine::i18n::Tr("No deck is in use"));
    const ArmiesHeap* deck =
        data.userArmiesHeaps.empty() ? nullptr : &data.userArmiesHeaps[static_cast<size_t>(data.activeArmiesHeap)];
    // An unmade deck is measured by the slots it will get, since SetArmiesToActive fills it before
    // placing the card.
    const size_t slots = !deck || deck->unmade() ? ArmiesHeap::kSlots : deck->userArmies.size();
    if (!InRange(slotIndex, slots)) return Check::Refused(engine::i18n::Tr("No such deck slot"));
    return Check::Done();
}

void CardManager::SetArmiesToActive(ArmiesType kind, int32_t slotIndex) {
    if (!CanSetArmiesToActive(kind, slotIndex)) return;
    PlayerDataSO& data = *playerDataSO;
    if (data.userArmiesHeaps.empty()) data.userArmiesHeaps.assign(PlayerDataSO::kDeckCount, ArmiesHeap::Unmade());
    // Cannot be null: the check accepted the index against the same number of decks that now
    // exist.
    ArmiesHeap* deck = ActiveDeck(data);
    if (deck->unmade()) {
        deck->userArmies.assign(ArmiesHeap::kSlots, ArmiesType::NONE);
        deck->userArmies[0] = ArmiesType::VILLAGER;
    }
    std::vector<ArmiesType>& slots = deck->userArmies;
    // Swapping keeps a kind from standing in the deck twice. If slot 0 holds VILLAGER and slot 1
    // another kind, putting VILLAGER into slot 1 moves the other kind to slot 0. A kind not yet in
    // the deck replaces the occupant, which then leaves the deck.
    const auto held = std::find(slots.begin(), slots.end(), kind);
    ArmiesType& target = slots[static_cast<size_t>(slotIndex)];
    if (held != slots.end()) std::swap(*held, target);
    else target = kind;

    E_UpdateCardHeap.Invoke();
    progression::SaveLocal();
    progression::UploadToCloud();
}

std::vector<ArmiesType>* CardManager::GetPlayerArmiesHeaps(int32_t index) const {
    if (!playerDataSO || !InRange(index, playerDataSO->userArmiesHeaps.size())) return nullptr;
    return &playerDataSO->userArmiesHeaps[static_cast<size_t>(index)].userArmies;
}

int32_t CardManager::GetActiveArmiesHeap() const { return playerDataSO->activeArmiesHeap; }

void CardManager::SetActiveArmiesHeap(int32_t index) {
    // Choosing the current deck again ends here too, so the event is raised only for a real
    // change.
    if (index == playerDataSO->activeArmiesHeap || !InRange(index, playerDataSO->userArmiesHeaps.size())) return;
    playerDataSO->activeArmiesHeap = index;
    E_UpdateActiveCardHeap.Invoke();
}
