// Card power, upgrades with their exact costs, and deck changes.

#include "progression/cards/CardManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using Kind = ArmiesType;
using Slots = std::vector<ArmiesType>;
// Marks an empty deck slot in the expected lists.
constexpr Kind NONE = Kind::NONE;

// The fixture configures two kinds, villager and archers, and leaves the mage without a config for
// the refusal cases. Upgrade results arrive through two static events and are kept as text in
// outcomes, so a test can check both the result and the order of several calls.
class Cards : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The three lists of a config are read by the card's current level: power gained, cards
        // needed, diamonds needed. Archers at level 1 therefore need 4 cards and 30 diamonds to
        // reach level 2.
        CardConfigSO::Shared().cardConfig = {
            CardConfig{Kind::VILLAGER, "Villager", 100, {20, 30, 40}, {2, 4, 8}, {5, 10, 20}},
            CardConfig{Kind::ARCHERS, "Archers", 400, {60, 90, 120}, {2, 4, 8}, {15, 30, 60}},
        };
        cards = Make<CardManager>("CardManager");
        CardManager::E_SuccessUpdateCard.Add(this, [this](ArmiesType k, int32_t level) {
            outcomes.push_back("success " + std::to_string(static_cast<int>(k)) + " " + std::to_string(level));
        });
        CardManager::E_FailedUpdateCard.Add(this, [this](ArmiesType k) {
            outcomes.push_back("failed " + std::to_string(static_cast<int>(k)));
        });
    }
    void TearDown() override {
        // The events are static and their handlers capture this fixture, so both must be removed
        // before it is destroyed.
        CardManager::E_SuccessUpdateCard.Remove(this);
        CardManager::E_FailedUpdateCard.Remove(this);
        ProgressionTest::TearDown();
    }
    // Overwrites the card if the player holds one of that kind, which keeps one entry per kind,
    // and appends it otherwise. The reference points into the player's list, so adding another
    // card may invalidate it.
    CardData& Card(Kind k, int32_t count, int32_t level) {
        if (CardData* c = cards->GetCardData(k)) {
            *c = CardData{k, count, level};
            return *c;
        }
        return player().userCardData.emplace_back(CardData{k, count, level});
    }
    CardManager* cards = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(Cards, PowerAddsTheGradesBelowTheLevelOnly) {
    EXPECT_EQ(cards->GetCardPower(Kind::MAGE), -1) << "no config";
    EXPECT_EQ(cards->GetCardPower(Kind::ARCHERS), 400) << "config, no card";
    EXPECT_EQ(cards->GetCardPower(Kind{42}), -1) << "a kind the game does not know";
    struct Case { int32_t level, power, price; };
    // Level 2 has gained the first two grades, 100 + 20 + 30 = 150, and its next upgrade costs the
    // third price, 20. Level 3 has all three, 190, with nothing left to buy, so the price is 0; a
    // higher level counts the same.
    const Case cases[] = {{0, 100, 5}, {2, 150, 20}, {3, 190, 0}, {9, 190, 0}};  // 9: an edited save
    for (const Case& c : cases) {
        Card(Kind::VILLAGER, 0, c.level);
        EXPECT_EQ(cards->GetCardPower(Kind::VILLAGER), c.power) << "level " << c.level;
        EXPECT_EQ(cards->GetCardGradeDiamondCost(Kind::VILLAGER), c.price) << "level " << c.level;
    }
}

TEST_F(Cards, AnUpgradeSpendsExactlyItsCardsAndDiamonds) {
    Card(Kind::ARCHERS, 4, 1);
    player().diamonds(30);
    cards->UpdateCard(Kind::ARCHERS);
    EXPECT_EQ(cards->GetCardData(Kind::ARCHERS)->cardsCount, 0);
    EXPECT_EQ(cards->GetCardData(Kind::ARCHERS)->level, 2);
    EXPECT_EQ(player().diamonds(), 0);
    // The event carries the kind's number and the new level, not the level paid from.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success 3 2"}));
}

TEST_F(Cards, AFailedUpgradeChangesNothing) {
    struct Case { const char* name; int32_t count, level, diamonds; };
    // The first two cases miss the price of 4 cards and 30 diamonds by one. The others have plenty
    // of both, so only the level can refuse them: the lists hold indexes 0 to 2, and 3, 12 and -1
    // all lie outside.
    const Case cases[] = {
        {"one card short", 3, 1, 30},
        {"one diamond short", 4, 1, 29},
        {"maximum level", 100, 3, 1000},
        {"beyond the config's arrays", 100, 12, 1000},
        {"a negative level", 100, -1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        Card(Kind::ARCHERS, c.count, c.level);
        player().diamonds(c.diamonds);
        cards->UpdateCard(Kind::ARCHERS);
        EXPECT_EQ(cards->GetCardData(Kind::ARCHERS)->cardsCount, c.count);
        // A level out of range is refused but not corrected: 12 stays 12.
        EXPECT_EQ(cards->GetCardData(Kind::ARCHERS)->level, c.level);
        EXPECT_EQ(player().diamonds(), c.diamonds);
        EXPECT_EQ(outcomes, (std::vector<std::string>{"failed 3"}));
    }
    outcomes.clear();
    cards->UpdateCard(Kind::MAGE);
    EXPECT_TRUE(Logged("[CardManager] CardData: False. CardConfig: False"));
    cards->UpdateCard(Kind::VILLAGER);  // the start gift: a card (count 1), config present
    // The villager fails on cards: one is held, and even the cheapest upgrade needs 2.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed 6", "failed 1"}));
}

TEST_F(Cards, PuttingAKindIntoASlotSwapsOrReplaces) {
    auto& deck = player().userArmiesHeaps[0].userArmies;
    deck = {Kind::VILLAGER, NONE, NONE, Kind::ARCHERS, NONE};
    int redraws = 0;
    CardManager::E_UpdateCardHeap.Add(this, [&] { ++redraws; });

    cards->SetArmiesToActive(Kind::ARCHERS, 0);
    EXPECT_EQ(deck, (Slots{Kind::ARCHERS, NONE, NONE, Kind::VILLAGER, NONE})) << "in the deck: a swap";
    cards->SetArmiesToActive(Kind::MAGE, 0);
    EXPECT_EQ(deck, (Slots{Kind::MAGE, NONE, NONE, Kind::VILLAGER, NONE})) << "new: the occupant leaves";
    cards->SetArmiesToActive(Kind::MAGE, 0);
    EXPECT_EQ(deck, (Slots{Kind::MAGE, NONE, NONE, Kind::VILLAGER, NONE})) << "its own slot: no change";
    cards->SetArmiesToActive(Kind::ARCHERS, 5);
    EXPECT_EQ(deck, (Slots{Kind::MAGE, NONE, NONE, Kind::VILLAGER, NONE})) << "no such slot";
    // Four calls were made, so one of them sent no redraw.
    EXPECT_EQ(redraws, 3);
    CardManager::E_UpdateCardHeap.Remove(this);

    // This ends the life of the deck reference above, so the check below goes through player()
    // again. The next call first rebuilds four decks, with the villager in slot 0 of the first,
    // and then fills slot 2.
    player().userArmiesHeaps.clear();  // decks cleared by the cheat panel
    cards->SetArmiesToActive(Kind::ARCHERS, 2);
    ASSERT_EQ(player().userArmiesHeaps.size(), 4u);
    EXPECT_EQ(player().userArmiesHeaps[0].userArmies, (Slots{Kind::VILLAGER, NONE, Kind::ARCHERS, NONE, NONE}));
}

TEST_F(Cards, TheActiveDeckChangesOnlyToAnotherDeck) {
    int changes = 0;
    CardManager::E_UpdateActiveCardHeap.Add(this, [&] { ++changes; });
    // Deck 0 is already active, the second 2 repeats the first, and 4 and -1 lie outside the four
    // decks, so one call in five counts as a change.
    for (int32_t index : {0, 2, 2, 4, -1}) cards->SetActiveArmiesHeap(index);
    EXPECT_EQ(cards->GetActiveArmiesHeap(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cards->GetPlayerArmiesHeaps(4), nullptr);
    // The handler refers to a local counter, so it must go before the test returns.
    CardManager::E_UpdateActiveCardHeap.Remove(this);
}

}  // namespace
}  // namespace progression_test
