// The screens between missions, built by their scene builders and driven as the player does:
// the card screen's moves and bars, the boost cart, the chest tiles, the open-now offer and the
// chest opening tap by tap.

#include <chrono>

#include "engine/i18n/Catalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/ChestTimeSubtractAdsButton.h"
#include "persistence/GoogleAuth.h"
#include "progression/play/BoostManager.h"
#include "progression/screens/BoostStore.h"
#include "progression/screens/BoostEffect.h"
#include "progression/screens/BoostStoreSlot.h"
#include "ui/Toast.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/CardUi.h"
#include "progression/screens/ChestList.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/ChestUI.h"
#include "progression/screens/ImprovementCardList.h"
#include "progression/screens/OpenChestNowPopup.h"
#include "progression/screens/TimeSpanText.h"
#include "scenes/between/Between.h"
#include "tests/progression/ProgressionFixture.h"
#include "ui/ShowPopup.h"

namespace progression_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::ui::Text;
using Kind = ArmiesType;

// The fixture gives the screens three cards, one chest kind and a canvas to be built on. Most
// helpers reach a screen through its static instance, so a test runs the scene builder before it
// calls them.
class Between : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Both upgrade lists have two entries, so level 2 is the top. The order matters too: Slot
        // finds a card's name at the position of its kind minus one, which needs the villager
        // first, then the swordman, then the archers.
        CardConfigSO::Shared().cardConfig = {
            CardConfig{Kind::VILLAGER, "Villager", 100, {20, 30}, {2, 4}, {5, 10}},
            CardConfig{Kind::SWORDMAN, "Swordman", 250, {40, 60}, {2, 4}, {10, 20}},
            CardConfig{Kind::ARCHERS, "Archers", 400, {60, 90}, {10, 4}, {15, 30}},
        };
        // The chest waits 5400 s, an hour and a half. Tests that start it at noon therefore expect
        // it to be ready at noon + 5400 s, and move the clock relative to that moment.
        ChestConfigSO::Shared().chestConfigs = {
            ChestConfig{ChestType::IRON, 12, 13, 1.0f, 3, {{Kind::VILLAGER, 0, 2}, {Kind::ARCHERS, 0, 1}}, 5400, 2},
        };
        engine::ui::Canvas::SetScreenSize(1080, 1920);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform::Ensure(canvas);
    }

    // The cards shown in deck slot i ("" when empty) and in the list, by kind and state.
    static std::string Slot(int i) {
        GameObject* slot = ImprovementCardList::instance->activeSlots[static_cast<size_t>(i)];
        CardUi* card = slot->GetComponentInChildren<CardUi>();
        return card ? CardConfigSO::Shared().cardConfig[static_cast<size_t>(card->cardData.armiesType) - 1].name : "";
    }
    // Cards in the deck are not part of this list, so its length is the number of configured cards
    // less those in slots. The tests call it again after a move or an upgrade, because the
    // positions shift and the cards may have been redrawn.
    static std::vector<CardUi*> ListCards() {
        std::vector<CardUi*> out;
        for (GameObject* child : ImprovementCardList::instance->list->children())
            out.push_back(child->GetComponent<CardUi>());
        return out;
    }
    // The result is null for an empty slot, so a tap on it needs a slot known to be filled.
    // TapSlot presses the slot's own button instead and works on empty slots too.
    static CardUi* InSlot(int i) {
        return ImprovementCardList::instance->activeSlots[static_cast<size_t>(i)]->GetComponentInChildren<CardUi>();
    }
    static void Tap(CardUi* card) { card->GetComponent<engine::ui::Button>()->Click(); }
    static void TapSlot(int i) {
        ImprovementCardList::instance->activeSlots[static_cast<size_t>(i)]->GetComponent<engine::ui::Button>()->Click();
    }
    static bool UpgradeShown() { return ImprovementCardList::instance->updateButton->activeSelf(); }
    static float BarWidth(CardUi* card) {
        return engine::ui::RectTransform::Of(card->progressBarImage->gameObject())->sizeDelta.x;
    }

    // The screen over a player who holds these cards, with the villager in deck slot 0.
    static GameObject* ArmiesScreenWith(GameObject* parent, std::vector<CardData> cards) {
        // The cards are stored before the screen is built, so that the first drawing already shows
        // them as held.
        player().userCardData = std::move(cards);
        GameObject* screen = scenes::between::BuildArmiesScreen(parent);
        (*CardManager::instance->GetPlayerArmiesHeaps(0))[0] = Kind::VILLAGER;
        // The deck was changed directly in the manager, behind the screen's back, so the screen
        // has to be redrawn before the slots and the list agree with it.
        ImprovementCardList::instance->UpdateUi();
        return screen;
    }

    GameObject* canvas = nullptr;
};

// ---- The card screen ----

TEST_F(Between, ANewPlayerSeesTheVillagerInTheDeckAndGreyedCardsOfTheRest) {
    scenes::between::BuildArmiesScreen(canvas);
    EXPECT_EQ(Slot(0), "Villager");
    EXPECT_EQ(InSlot(0)->cardCount->text, "1");
    EXPECT_EQ(InSlot(0)->cardMaxCount->text, "2");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Slot(i), "") << i;
    const auto list = ListCards();
    // Three kinds are configured and the villager sits in the deck, which leaves the swordman at 0
    // and the archers at 1.
    ASSERT_EQ(list.size(), 2u);
    for (CardUi* card : list) {
        EXPECT_FALSE(card->isAvable);
        EXPECT_FALSE(card->progressBarImage->gameObject()->parent()->activeSelf());
    }
    EXPECT_EQ(list[0]->cardPower->text, "250") << "the base power";
    EXPECT_EQ(list[1]->cardPower->text, "400");
    EXPECT_FALSE(UpgradeShown());

    int greyedTaps = 0;
    // The event is static and the handler captures a local counter, so it is removed under the
    // same key, this, before the test ends. Left in place, it would write to a dead variable on
    // the next greyed tap.
    ImprovementCardList::E_ClickUnavableCard.Add(this, [&](CardUi*) { ++greyedTaps; });
    Tap(list[0]);
    EXPECT_EQ(greyedTaps, 1);
    EXPECT_FALSE(ImprovementCardList::instance->activeCard) << "a greyed card is never selected";
    ImprovementCardList::E_ClickUnavableCard.Remove(this);
}

// What a tap does depends on what is already selected. A list card followed by a slot or a deck
// card is a move, a deck card followed by another deck card is a swap, and the same card twice
// clears the selection.
TEST_F(Between, AListCardMovesIntoASlotAndADeckCardSwapsWithAnother) {
    ArmiesScreenWith(canvas, {{Kind::VILLAGER, 1, 0}, {Kind::SWORDMAN, 1, 0}, {Kind::ARCHERS, 1, 0}});
    ASSERT_EQ(Slot(0), "Villager");
    ASSERT_EQ(ListCards().size(), 2u);

    // Once the swordman is in slot 2 the archers are first in the list, so the same index 0 means
    // another card at the next step.
    Tap(ListCards()[0]);  // Swordman
    TapSlot(2);
    EXPECT_EQ(Slot(2), "Swordman");
    EXPECT_FALSE(ImprovementCardList::instance->activeCard) << "a move deselects";

    Tap(ListCards()[0]);  // Archers onto the villager: the villager returns to the list
    Tap(InSlot(0));
    EXPECT_EQ(Slot(0), "Archers");
    // The length stays at one because the two cards changed places: the archers left the list and
    // the villager came back, still held and so not greyed.
    ASSERT_EQ(ListCards().size(), 1u);
    EXPECT_EQ(ListCards()[0]->cardData.armiesType, Kind::VILLAGER);
    EXPECT_TRUE(ListCards()[0]->isAvable);

    Tap(InSlot(0));  // a deck card onto another deck card: the two swap
    Tap(InSlot(2));
    EXPECT_EQ(Slot(0), "Swordman");
    EXPECT_EQ(Slot(2), "Archers");

    Tap(InSlot(0));  // a selected deck card ignores slot taps; a second tap deselects
    TapSlot(4);
    EXPECT_EQ(Slot(4), "");
    Tap(InSlot(0));
    EXPECT_FALSE(ImprovementCardList::instance->activeCard);
}

TEST_F(Between, TheUpgradeButtonShowsOnlyWithTheCardsAndSaysWhyItFailed) {
    player().diamonds(4);
    // One card for each state: the villager has 1 of the 2 cards needed, the swordman 3 of 2, and
    // the archers stand at level 2, the top, where their 9 copies buy nothing.
    GameObject* screen = ArmiesScreenWith(canvas, {{Kind::VILLAGER, 1, 0}, {Kind::SWORDMAN, 3, 0}, {Kind::ARCHERS, 9, 2}});
    Tap(InSlot(0));
    EXPECT_FALSE(UpgradeShown()) << "1 of 2 cards";
    // The second tap clears the selection, so that the next card is simply selected and the two
    // are not taken as a pair.
    Tap(InSlot(0));

    CardUi* archers = ListCards()[1];
    EXPECT_TRUE(archers->maxLevelText->gameObject()->activeSelf());
    EXPECT_FALSE(archers->cardCount->gameObject()->activeSelf());
    Tap(archers);
    EXPECT_FALSE(UpgradeShown()) << "maximum level";
    Tap(archers);

    // Only a card with the cards for its next level is marked ready.
    EXPECT_FALSE(InSlot(0)->readyMark->activeSelf()) << "1 of 2";
    EXPECT_TRUE(ListCards()[0]->readyMark->activeSelf()) << "3 of 2";
    EXPECT_FALSE(archers->readyMark->activeSelf()) << "maximum level";
    for (CardUi* greyed : ListCards())
        if (!greyed->isAvable) {
            EXPECT_FALSE(greyed->readyMark->activeSelf());
        }

    Tap(ListCards()[0]);
    ASSERT_TRUE(UpgradeShown());
    EXPECT_EQ(ImprovementCardList::instance->updateCostText->text, "10");
    Text* notice = screen->FindChild("Upgrade/Text_Notice")->GetComponent<Text>();
    auto* upgrade = ImprovementCardList::instance->updateButton->GetComponent<engine::ui::Button>();
    EXPECT_FALSE(upgrade->interactable) << "greyed: 4 diamonds for a price of 10";
    // The click is sent as a pointer event to a button that is not interactable, since that is the
    // path on which the refusal and its reason have to appear.
    upgrade->OnPointerClick({});  // the player's tap on the greyed button asks why
    EXPECT_TRUE(notice->gameObject()->activeSelf()) << "4 diamonds for a price of 10";
    EXPECT_EQ(notice->text, "Not enough diamonds: 6 more needed");
    EXPECT_EQ(player().userCardData[1].level, 0);
    // The refused upgrade also dropped the selection, so the card has to be tapped again before
    // the second attempt, even though only the balance has changed.
    EXPECT_FALSE(UpgradeShown()) << "the screen rebuilt";

    player().diamonds(10);
    Tap(ListCards()[0]);
    ImprovementCardList::instance->updateButton->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(player().userCardData[1].level, 1);
    // The power is the base plus the grade of the level reached: 250 + 40 = 290. The next line
    // compares the shown text with the manager's own figure, so the screen and the manager cannot
    // drift apart unnoticed.
    EXPECT_EQ(ListCards()[0]->cardPower->text, "290") << "the power the next mission's army bar shows";
    EXPECT_EQ(ListCards()[0]->cardPower->text, std::to_string(CardManager::instance->GetCardPower(Kind::SWORDMAN)));
}

TEST_F(Between, TheBarIsThePartOfTheCardsHeldAndFullOnceEnough) {
    scenes::between::BuildArmiesScreen(canvas);
    CardUi* card = InSlot(0);  // drawn at 1 of 2 already: the full width and image come back once enough
    card->UpdateProgressBar(1, 1);
    // A bar at 1 of 1 gives the reference width and the colour for enough cards. The cases below
    // are measured against these and not against fixed pixel counts.
    const float full = BarWidth(card);
    ASSERT_GT(full, 100);
    const engine::Color enough = card->progressBarImage->color;
    struct Case {
        int32_t held, needed;
        float share;
        bool short_;
    };
    // The share is held divided by needed, capped at 1: 7 of 10 gives 0.7 and 12 of 10 gives 1.
    // With 0 needed there is nothing to divide by and the bar counts as full. The cases run on one
    // card, so a full bar after a short one, such as 0 of 0 after 0 of 4, shows that the width is
    // taken from the full width and not from the last one drawn.
    const Case cases[] = {{7, 10, 0.7f, true}, {12, 10, 1, false}, {10, 10, 1, false}, {0, 4, 0, true}, {0, 0, 1, false}};
    for (const Case& c : cases) {
        card->UpdateProgressBar(c.held, c.needed);
        EXPECT_FLOAT_EQ(BarWidth(card), full * c.share) << c.held << " of " << c.needed;
        const engine::Color want = c.short_ ? card->noFullProgressBar.color : enough;
        EXPECT_EQ(card->progressBarImage->color, want) << c.held << " of " << c.needed;
    }
    // Without arguments the bar takes the look of the maximum level: full width with a colour of
    // its own.
    card->UpdateProgressBar();
    EXPECT_FLOAT_EQ(BarWidth(card), full);
    EXPECT_EQ(card->progressBarImage->color, card->maxLevelProgressBar.color);
}

// ---- The boost store ----

TEST_F(Between, TheCartTotalClosesAFifthOfTheGapAFrameAndThePurchasePaysIt) {
    BoostConfigSO::Shared().boosts = {Boost{"Gold reserve", 1, EBoostType{101}, {100}, 0, 10},
                                      Boost{"Rich mines", 2, EBoostType{203}, {0.1f}, 2, 25}};
    GameObject* screen = scenes::between::BuildBoostScreen(canvas);
    std::vector<BoostStoreSlot*> rows;
    for (GameObject* row : BoostStore::instance->content->children()) rows.push_back(row->GetComponent<BoostStoreSlot>());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->cost->text, "25");

    // Removing at zero must leave both the row's count and the cart alone, so the count cannot go
    // below x0.
    rows[1]->Remove();
    EXPECT_EQ(rows[1]->countText->text, "x0") << "minus at x0";
    EXPECT_TRUE(BoostStore::instance->cart.empty());

    rows[0]->Add();
    rows[0]->Add();
    rows[1]->Add();
    EXPECT_EQ(rows[0]->countText->text, "x2");
    Text* total = BoostStore::instance->text_cost;
    std::vector<std::string> shown{total->text};
    for (int i = 0; i < 9; ++i) {
        Frame();
        shown.push_back(total->text);
    }
    // The cart is worth 2 × 10 + 25 = 45. Each step adds a fifth of the gap and drops the
    // fraction: 45 / 5 = 9, then 36 / 5 gives 7 and makes 16, then 29 / 5 gives 5 and makes 21. At
    // 36 the gap is down to 9 and the total goes straight to 45, so it does not creep over the
    // last few diamonds.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "9", "16", "21", "25", "29", "32", "34", "36", "45"}));

    player().diamonds(44);
    auto* buy = screen->FindChild("Total/Button_Buy")->GetComponent<engine::ui::Button>();
    EXPECT_FALSE(buy->interactable) << "44 diamonds for 45";
    // The balance is set directly on the player, which tells the screen nothing; a frame has to
    // pass before the reason is read.
    Frame();
    Text* reason = screen->FindChild("Text_BuyReason")->GetComponent<Text>();
    EXPECT_EQ(reason->text, "Not enough diamonds: 1 more needed") << "the greyed button says why";
    // Calling the purchase directly goes round the greyed button, so this tests the purchase's own
    // check. All three entries stay in the cart and the inventory stays empty.
    BoostStore::instance->BuyCart();
    EXPECT_EQ(BoostStore::instance->cart.size(), 3u);
    EXPECT_TRUE(player().boostInventory.empty());

    player().diamonds(50);
    Frame();
    EXPECT_TRUE(buy->interactable);
    EXPECT_EQ(reason->text, "");
    buy->Click();
    // 50 - 45 = 5. The reason below already speaks of the empty cart although no frame has run
    // since the click, so the purchase refreshes the text itself.
    EXPECT_EQ(player().diamonds(), 5);
    EXPECT_EQ(reason->text, "The cart is empty");
    ASSERT_EQ(player().boostInventory.size(), 3u);
    EXPECT_EQ(player().boostInventory[0], player().boostInventory[1]) << "two equal entries";
    // One event is logged for each entry bought, not for each kind, so the boost bought twice
    // appears twice.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Buy_boost name=Gold reserve", "Buy_boost name=Gold reserve",
                                                  "Buy_boost name=Rich mines"}));
    EXPECT_TRUE(BoostStore::instance->cart.empty());
    EXPECT_EQ(BoostStore::instance->cost, 0);
    // The rebuilt rows count what the player owns now.
    rows.clear();
    for (GameObject* row : BoostStore::instance->content->children()) rows.push_back(row->GetComponent<BoostStoreSlot>());
    EXPECT_EQ(rows[0]->owned->text, "owned 2");
    EXPECT_EQ(rows[1]->owned->text, "owned 1");
    EXPECT_EQ(rows[0]->effect->text, "+100 gold at the start");
}

TEST(BoostEffect, SaysWhatEachKindDoesWithItsValues) {
    struct Case {
        EBoostType type;
        std::vector<float> value;
        std::string line;
    };
    // Flat amounts are shown whole, so 2.5 reads as 2, while shares are multiplied by 100 and keep
    // a needed decimal: 0.125 gives 12.5 and 0.25 gives 25. For the sabotage the first value is
    // the loss and the second the power limit; with one value the part about the limit is left
    // out. An empty list reads as 0 and is not indexed.
    const Case cases[] = {
        {EBoostType::TAKE_GOLD, {2.5f}, "+2 gold at the start"},  // rounded as the boost applies it
        {EBoostType::TAKE_FOOD, {500}, "+500 food at the start"},
        {EBoostType::MULTIPLUY_IRON, {0.25f}, "+25 % iron a year"},
        {EBoostType::MULTIPLUY_GOLD, {0.125f}, "+12.5 % gold a year"},
        {EBoostType::EVENT_DISABLE, {7}, "One random event is off"},
        {EBoostType::BALANCE_ADD_POPULATION_GROW_RATE, {0.01f}, "+1 % population growth a year"},
        {EBoostType::AI_INACTIVE, {1}, "Rivals wait 1 more year"},
        {EBoostType::AI_INACTIVE, {3}, "Rivals wait 3 more years"},
        {EBoostType::AI_ARMIES_SABOTAGE, {50, 100}, "Rival armies over 100 power lose 50"},
        {EBoostType::AI_ARMIES_SABOTAGE, {50}, "Rival armies lose 50 power"},
        {EBoostType::MULTIPLUY_WOOD, {}, "+0 % wood a year"},  // a record without values
    };
    for (const Case& c : cases) {
        Boost b;
        b.type = c.type;
        b.value = c.value;
        EXPECT_EQ(BoostEffect::Line(b), c.line);
    }
}

// The shipped Russian catalogue: counts take their three forms, and figures stay figures.
class BetweenInRussian : public ::testing::Test {
protected:
    void SetUp() override {
        using engine::i18n::Catalogue;
        // The catalogue in use is global, so TearDown has to go back to English. Without that,
        // tests that compare English texts would fail depending on the order they run in.
        Catalogue::Use(Catalogue::Load(Catalogue::Folder() / "ru", "ru"));
    }
    void TearDown() override { engine::i18n::Catalogue::UseEnglish(); }
};

TEST_F(BetweenInRussian, CountsTakeTheirThreeFormsAndTheTilesTheirShortNames) {
    // The form follows the last digits, not the size: 21 goes with 1, but 11 and 112 do not,
    // because numbers ending in 11 to 14 take the form for many. With 0 held, the amount missing
    // equals the price passed in.
    const std::pair<int32_t, std::string> diamonds[] = {
        {1, "Не хватает 1 алмаза"},   {3, "Не хватает 3 алмазов"},  {11, "Не хватает 11 алмазов"},
        {21, "Не хватает 21 алмаза"}, {24, "Не хватает 24 алмазов"}, {112, "Не хватает 112 алмазов"}};
    for (const auto& [missing, reason] : diamonds) EXPECT_EQ(progression::Check::Diamonds(0, missing).reason(), reason);
    // Years show all three forms, for 1, for 3 and for 5. The values are floats, yet the line
    // prints them without decimals.
    const std::pair<float, std::string> waits[] = {
        {1, "Соперники ждут ещё 1 год"}, {3, "Соперники ждут ещё 3 года"}, {5, "Соперники ждут ещё 5 лет"}};
    for (const auto& [years, line] : waits) {
        Boost b;
        b.type = EBoostType::AI_INACTIVE;
        b.value = {years};
        EXPECT_EQ(BoostEffect::Line(b), line);
    }
    Boost mint;
    mint.type = EBoostType::MULTIPLUY_GOLD;
    mint.value = {0.125f};
    EXPECT_EQ(BoostEffect::Line(mint), "+12,5 % золота в год") << "Russian writes a decimal comma";
    EXPECT_EQ(ChestUI::ChestDisplayName(ChestType::CRYSTAL), "Хрустальный") << "the tile's own, shorter name";
}

// Leaving the store empties the cart with its rows: nothing unseen is bought later.
TEST_F(Between, LeavingTheStoreEmptiesTheCart) {
    BoostConfigSO::Shared().boosts = {Boost{"Gold reserve", 1, EBoostType{101}, {100}, 0, 10}};
    GameObject* screen = scenes::between::BuildBoostScreen(canvas);
    auto* row = BoostStore::instance->content->GetChild(0)->GetComponent<BoostStoreSlot>();
    row->Add();
    // The shown total climbs over several frames; twelve are enough for it to arrive at 10.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(BoostStore::instance->text_cost->text, "10");

    BoostStore::instance->EmptyCart();
    // The row is fetched again because emptying the cart rebuilds the rows, and the old pointer
    // belongs to the earlier set. The total reads 0 at once, without running down frame by frame.
    row = BoostStore::instance->content->GetChild(0)->GetComponent<BoostStoreSlot>();
    EXPECT_EQ(row->countText->text, "x0");
    EXPECT_TRUE(BoostStore::instance->cart.empty());
    EXPECT_EQ(BoostStore::instance->text_cost->text, "0");

    player().diamonds(50);
    row->Remove();
    EXPECT_TRUE(BoostStore::instance->cart.empty()) << "minus at x0 removes nothing";
    // 50 diamonds would cover the boost that was in the cart, so an unchanged balance shows that
    // the entry is really gone and not merely hidden.
    screen->FindChild("Total/Button_Buy")->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(player().diamonds(), 50) << "an empty cart charges nothing";
    EXPECT_TRUE(player().boostInventory.empty());
}

// ---- The chest list ----

TEST(TimeSpanText, HoursWithinTheDay) {
    // The hours wrap at a day, so 25 hours read as 01. Fractions of a second are cut off, 59.9
    // giving 59, and a negative time reads as zero, which covers a counter that has run past its
    // end.
    EXPECT_EQ(progression::TimeSpanText(5400), "01:30:00");
    EXPECT_EQ(progression::TimeSpanText(25 * 3600), "01:00:00");
    EXPECT_EQ(progression::TimeSpanText(59.9), "00:00:59");
    EXPECT_EQ(progression::TimeSpanText(-3), "00:00:00");
}

TEST_F(Between, TheListDrawsATileAPerChestCentredByTheirNumber) {
    GameObject* holder = scenes::between::BuildChestList(canvas);
    auto* list = ChestList::instance;
    std::vector<float> positions;
    for (int chests = 0; chests <= 3; ++chests) {
        // The first pass adds nothing and checks the empty list; after that the number of chests
        // equals the loop counter. Slots fill from the left, so slot i holds a tile exactly when i
        // is below that number.
        if (chests > 0) ChestManager::instance->AddChest(ChestType::IRON);
        ASSERT_EQ(list->activeChest.size(), static_cast<size_t>(chests));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list->chestSlots[static_cast<size_t>(i)]->childCount(), i < chests ? 1u : 0u) << chests;
        positions.push_back(engine::ui::RectTransform::Of(holder->FindChild("Panel_Chests"))->anchoredPosition.x);
    }
    // One panel position was noted for each count from 0 to 3, so the table in the list has to
    // hold exactly these four entries, indexed by the number of chests.
    EXPECT_EQ(positions, list->chestPanelPos);
    EXPECT_FALSE(ChestManager::instance->AddChest(ChestType::IRON)) << "three at most";

    // A cloud load replaces the list under the screen; the sign-in redraws it through its hook.
    player().userChestData.resize(1);
    ASSERT_TRUE(GoogleAuth::refreshChestList);
    GoogleAuth::refreshChestList();
    EXPECT_EQ(list->activeChest.size(), 1u);
}

TEST_F(Between, ATileCountsDownLiveAndTurnsToGetReward) {
    scenes::between::BuildChestList(canvas);
    ChestManager::instance->AddChest(ChestType::IRON);
    ChestUI* tile = ChestList::instance->activeChest[0];
    EXPECT_EQ(tile->time->text, "01:30:00");
    EXPECT_EQ(tile->title->text, "");

    tile->GetComponent<engine::ui::Button>()->Click();  // starts the timer
    // Starting the timer redraws the list, so the tile is taken from it again before its texts are
    // read.
    tile = ChestList::instance->activeChest[0];
    EXPECT_EQ(tile->title->text, "Open now");
    EXPECT_EQ(tile->time->text, "01:30:00");
    for (int i = 0; i < 60; ++i) Frame();  // a little over a second of game time
    EXPECT_EQ(tile->time->text, "01:29:59");

    tile->remainingTime = 1;  // the last second, with the clock where the chest becomes ready
    // The tile counts down its own remainingTime, while readiness depends on the clock. Both are
    // moved to the end together, so that the chest is ready by the clock when the tile's count
    // runs out.
    progression::UtcClock::Set(Noon() + 5400s);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(tile->time->text, "");
    EXPECT_EQ(tile->title->text, "Get reward");
}

TEST_F(Between, ASecondChestWhileOneUnlocksSaysWhyOnScreen) {
    scenes::between::BuildChestList(canvas);
    ChestManager::instance->AddChest(ChestType::IRON);
    ChestManager::instance->AddChest(ChestType::IRON);
    // The last toast is kept statically, so an empty one is shown first. Otherwise a message from
    // an earlier test could be taken for one from the first chest.
    Toast::Show("");
    ChestList::instance->activeChest[0]->ClickAction();
    EXPECT_EQ(Toast::Last(), "") << "the first chest starts without a word";
    ChestList::instance->activeChest[1]->ClickAction();
    EXPECT_EQ(Toast::Last(), ChestManager::instance->CanStartChestTimer(1).reason());
    EXPECT_EQ(Toast::Last(), "Another chest is unlocking");
    EXPECT_FALSE(player().userChestData[1].IsStarted());
}

// ---- The open-now popup and the chest opening ----

class ChestPopups : public Between {
protected:
    // The base goes first because the chest list is built on its canvas. Each test then begins
    // with one chest whose timer has not been started.
    void SetUp() override {
        Between::SetUp();
        scenes::between::BuildChestPopups();
        scenes::between::BuildChestList(canvas);
        ChestManager::instance->AddChest(ChestType::IRON);
    }
    static GameObject* Popup(const engine::Ref<GameObject>& go) { return go.get(); }
    // A popup that is not there counts as hidden, so the tests can ask about one before it has
    // been made.
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
    static void TapBackground() { ShowPopup::instance->tint->GetComponent<engine::ui::Button>()->Click(); }
    // This overload reads the offer that is on screen, while the one taking a duration brings it
    // up; it has to be called after that one.
    static OpenChestNowPopup* Offer() { return ShowPopup::instance->openChestNowPopup->GetComponent<OpenChestNowPopup>(); }
    // Starts the chest with `left` to go and taps its tile again: the offer.
    void Offer(std::chrono::milliseconds left) {
        ChestManager::instance->StartOpenChest(0);
        // The timer starts at noon and the clock is then placed `left` before the ready time: 90 s
        // gives 13:28:30. With 3 h, longer than the whole wait, the clock lands at 10:30, before
        // the start, which is how a test gets more time left than the chest was configured with.
        progression::UtcClock::SetExact(progression::UtcExactTime(Noon() + 5400s) - left);
        ChestList::instance->activeChest[0]->ClickAction();
    }
};

TEST_F(ChestPopups, TheOfferPricesTheTimeLeftAndIsFreeTheSecondTheTimerRunsOut) {
    player().diamonds(1);
    Offer(90s);
    ASSERT_TRUE(Shown(ShowPopup::instance->openChestNowPopup));
    OpenChestNowPopup* offer = Offer();
    // 90 s are 1.5 minutes, and at 2 diamonds a minute that makes 3. With 1 diamond held, 2 are
    // missing.
    EXPECT_EQ(offer->diamonds->text, "3") << "90 s at 2 a minute";
    EXPECT_FALSE(offer->openButton->interactable);
    EXPECT_EQ(offer->openReason->text, "Not enough diamonds: 2 more needed");
    EXPECT_EQ(offer->time->text, "00:01:30");
    EXPECT_TRUE(offer->adsButton->gameObject()->activeSelf());

    // The last second: the popup still shows the price of the second before...
    offer->remainingTime = 2;  // one tick from the last second
    progression::UtcClock::SetExact(progression::UtcExactTime(Noon() + 5400s) - 1s);
    for (int i = 0; i < 60; ++i) Frame();
    // A single second is worth a thirtieth of a diamond and is rounded up, so the price stays at 1
    // until the time has fully run out.
    EXPECT_EQ(offer->diamonds->text, "1");
    // ...and the clock passes the moment before the popup's next tick: nothing to pay.
    progression::UtcClock::Set(Noon() + 5400s);
    player().diamonds(0);
    // The price is worked out from the clock at the moment of the press and not from the text on
    // screen. The popup still says 1 and the player has 0, so charging the shown price would
    // refuse a chest that is already ready.
    offer->OpenAction();
    EXPECT_EQ(player().diamonds(), 12) << "opened for free, with the chest's 12 diamonds";
    EXPECT_TRUE(player().userChestData.empty());
    EXPECT_FALSE(Shown(ShowPopup::instance->openChestNowPopup));
    EXPECT_TRUE(Shown(ShowPopup::instance->openChestPopup));
}

TEST_F(ChestPopups, AtTheEndTheOfferReadsZeroAndTheVideoButtonGoes) {
    Offer(2s);
    OpenChestNowPopup* offer = Offer();
    progression::UtcClock::Set(Noon() + 5400s);
    // Sixty frames are a little over a second, so 150 carry the popup's own count past the 2 s it
    // started with. It has to stop at zero and not turn negative.
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_EQ(offer->time->text, "00:00:00");
    EXPECT_EQ(offer->diamonds->text, "0");
    EXPECT_FALSE(offer->adsButton->gameObject()->activeSelf());
    TapBackground();
    EXPECT_FALSE(Shown(ShowPopup::instance->openChestNowPopup));
    EXPECT_FALSE(Shown(ShowPopup::instance->tint));
}

TEST_F(ChestPopups, AVideoTakesAnHourOffAndTheListRedraws) {
    Offer(3h);
    Offer()->adsButton->AddReward();
    EXPECT_FALSE(Shown(ShowPopup::instance->openChestNowPopup));
    // The ready time moves from 13:30 to 12:30. The clock stands at 10:30, so two hours remain and
    // the chest is still unlocking when its tile is redrawn.
    EXPECT_EQ(player().userChestData[0].openTime(), Noon() + 5400s - 60min);
    ChestUI* tile = ChestList::instance->activeChest[0];
    const double left = std::chrono::duration<double>(player().userChestData[0].openTime() -
                                                      progression::UtcClock::Exact()).count();
    EXPECT_DOUBLE_EQ(tile->remainingTime, left) << "the tile was drawn again";
}

TEST_F(ChestPopups, TheRewardsComeOneTapAtATime) {
    struct Case {
        float diamondChance;
        std::vector<std::string> taps;
    };
    // The diamonds come first when the chance is 1 and are skipped altogether when it is 0, so the
    // second case closes one tap sooner. The cards follow in the order of the chest's config.
    const Case cases[] = {
        {1.0f, {"+12", "Villager +2", "Archers +1", "closed"}},
        {0.0f, {"Villager +2", "Archers +1", "closed"}},
    };
    for (const Case& c : cases) {
        ChestConfigSO::Shared().chestConfigs[0].diamondDropChange = c.diamondChance;
        // Opening a chest removes it from the player's list, so the second case needs a new one.
        if (player().userChestData.empty()) ChestManager::instance->AddChest(ChestType::IRON);
        player().userChestData[0].openTime(Noon() - 1s);
        ChestManager::instance->OpenChest(0);
        ASSERT_TRUE(Shown(ShowPopup::instance->openChestPopup));
        GameObject* slot = ShowPopup::instance->rewardPopup->FindChild("CardSlot");
        auto shownNow = [&]() -> std::string {
            // The tint is checked along with the popup: a popup that closes but leaves the tint
            // would block the screen, and it gives a text that matches none of the expected ones.
            if (!Shown(ShowPopup::instance->rewardPopup)) return Shown(ShowPopup::instance->tint) ? "tint left" : "closed";
            EXPECT_FALSE(Shown(ShowPopup::instance->openChestPopup));
            if (CardUi* card = slot->GetComponentInChildren<CardUi>()) return card->cardName->text + " " + card->addCardCount->text;
            return slot->FindChild("DiamondCard/Text_Diamonds")->GetComponent<Text>()->text;
        };
        std::vector<std::string> seen;
        for (size_t tap = 0; tap < c.taps.size(); ++tap) {
            // A tap on a card shown counts as a background tap.
            CardUi* card = Shown(ShowPopup::instance->rewardPopup) ? slot->GetComponentInChildren<CardUi>() : nullptr;
            // The first tap meets the opened chest, not a card, so it goes to the background.
            // After that the target is chosen anew before every tap, because a card covers the
            // background while diamonds do not.
            if (card) card->GetComponent<engine::ui::Button>()->Click();
            else TapBackground();
            seen.push_back(shownNow());
        }
        EXPECT_EQ(seen, c.taps) << "diamond chance " << c.diamondChance;
        EXPECT_FALSE(Shown(ShowPopup::instance->tint));
    }
}

TEST_F(ChestPopups, ARewardForACardAtItsMaximumLevelShowsNoCounts) {
    player().userCardData = {{Kind::VILLAGER, 5, 2}};
    // The reward itself says level 0, while the player's villager is at level 2, the top. The
    // counts are hidden only if the popup looks at the card the player holds and not at the level
    // inside the reward.
    ShowPopup::Reward(CardData{Kind::VILLAGER, 2, 0}, false);
    CardUi* card = ShowPopup::instance->rewardPopup->FindChild("CardSlot")->GetComponentInChildren<CardUi>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->maxLevelText->gameObject()->activeSelf());
    EXPECT_FALSE(card->cardCount->gameObject()->activeSelf());
    EXPECT_FALSE(card->addCardCount->gameObject()->activeSelf());
}

TEST_F(ChestPopups, AnOfferSeenEarlierDoesNotCloseTheTintUnderTheRewards) {
    Offer(90s);
    TapBackground();  // closes the offer; its handler stays subscribed
    player().userChestData[0].openTime(Noon() - 1s);
    ChestManager::instance->OpenChest(0);
    // This tap leads from the opened chest to its first reward. The earlier offer's handler hears
    // it too and must do nothing while its own popup is hidden, or the reward would be left
    // without the tint that takes the next tap.
    TapBackground();
    EXPECT_TRUE(Shown(ShowPopup::instance->rewardPopup));
    EXPECT_TRUE(Shown(ShowPopup::instance->tint));
}

}  // namespace
}  // namespace progression_test
