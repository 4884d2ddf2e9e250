// The player's actions between missions: each check answers done or refused with the reason a
// player reads, a refused action changes nothing, and the chests reach their popups only
// through the hooks a scene installs.

#include "progression/cards/CardManager.h"
#include "progression/play/BoostManager.h"
#include "progression/play/ChestManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using namespace std::chrono_literals;
using Kind = ArmiesType;

// Every test here starts from one army kind, one chest kind and managers made anew on top of the
// base fixture. The configs are shared objects that SetUp overwrites, so the figures the tests
// expect come from the lines below.
class BetweenCommands : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        CardConfig swordman;
        swordman.armiesType = Kind::SWORDMAN;
        swordman.basePower = 200;
        // One entry in each list makes level 1 the top: the step from level 0 costs 5 cards and 10
        // diamonds, and a card at level 1 has nothing left to buy, however many copies are held.
        swordman.grades = {90};
        swordman.gradesCost = {5};
        swordman.gradesDiamondCost = {10};
        CardConfigSO::Shared().cardConfig = {swordman};
        ChestConfig iron;
        iron.chestType = ChestType::IRON;
        iron.secondForOpen = 900;
        iron.fastOpenMinuteCost = 2;
        ChestConfigSO::Shared().chestConfigs = {iron};
        cards = Make<CardManager>("CardManager");
        chests = Make<ChestManager>("ChestManager");
    }
    void TearDown() override {
        // The hooks are static and the chest test's lambdas capture its local variables by
        // reference. Those locals are gone once the test body ends, so the hooks are emptied here
        // before anything else can call them.
        ChestManager::screens = {};
        // Picked boosts are static as well; one left behind would count against the limit in the
        // next test.
        ActiveMissionData::boosts.clear();
        ProgressionTest::TearDown();
    }
    CardManager* cards = nullptr;
    ChestManager* chests = nullptr;
};

TEST_F(BetweenCommands, AnUpgradeSaysWhatItLacksAndARefusedOneChangesNothing) {
    struct Case {
        const char* what;
        std::vector<CardData> held;
        int32_t diamonds;
        std::string reason;  // empty: done
    };
    // The price is 5 cards and 10 diamonds, and a reason names what is missing: 3 cards held leave
    // 2, 4 diamonds held leave 6. The last case holds exactly the price, so equality has to pass.
    const Case cases[] = {
        {"no card", {}, 100, "You have no card of this army"},
        {"short of cards", {{Kind::SWORDMAN, 3, 0}}, 100, "Not enough cards: 2 more needed"},
        {"short of diamonds", {{Kind::SWORDMAN, 5, 0}}, 4, "Not enough diamonds: 6 more needed"},
        {"at the top", {{Kind::SWORDMAN, 50, 1}}, 100, "This card is at its highest level"},
        {"exactly enough", {{Kind::SWORDMAN, 5, 0}}, 10, ""},
    };
    for (const Case& c : cases) {
        player().userCardData = c.held;
        // The extra villager keeps the collection from being empty, so "no card" means no card of
        // this army and not no cards at all.
        player().userCardData.push_back({Kind::VILLAGER, 1, 0});
        player().diamonds(c.diamonds);
        const progression::Check check = cards->CanUpdateCard(Kind::SWORDMAN);
        EXPECT_EQ(check.reason(), c.reason) << c.what;
        EXPECT_EQ(check.done(), c.reason.empty()) << c.what;
        const CardData* sword = cards->GetCardData(Kind::SWORDMAN);
        // The count is copied before the update, with -1 for a missing card, and the card is
        // looked up again afterwards. The refused branch can then compare both states without
        // relying on a pointer from before the call.
        const int32_t countBefore = sword ? sword->cardsCount : -1;
        cards->UpdateCard(Kind::SWORDMAN);
        if (check.done()) {
            EXPECT_EQ(cards->GetCardLevel(Kind::SWORDMAN), 1) << c.what;
            EXPECT_EQ(player().diamonds(), 0) << c.what;
        } else {
            EXPECT_EQ(cards->GetCardData(Kind::SWORDMAN) ? cards->GetCardData(Kind::SWORDMAN)->cardsCount : -1,
                      countBefore)
                << c.what;
            EXPECT_EQ(player().diamonds(), c.diamonds) << c.what;
        }
    }
}

TEST_F(BetweenCommands, AMoveIntoTheDeckNeedsASlotOfTheDeckInUse) {
    EXPECT_EQ(cards->CanSetArmiesToActive(Kind::SWORDMAN, -1).reason(), "No such deck slot");
    // A deck has slots 0 to 4, so -1 and 5 are the nearest values outside it and 4 is the last one
    // accepted.
    EXPECT_EQ(cards->CanSetArmiesToActive(Kind::SWORDMAN, 5).reason(), "No such deck slot");
    EXPECT_TRUE(cards->CanSetArmiesToActive(Kind::SWORDMAN, 4));
    // Decks never made are made by the move itself, so the check counts them.
    player().userArmiesHeaps.clear();
    EXPECT_TRUE(cards->CanSetArmiesToActive(Kind::SWORDMAN, 0));
    // Counting decks that are still to be made does not let any index through: 7 is refused
    // although the deck list is empty.
    player().activeArmiesHeap = 7;
    EXPECT_EQ(cards->CanSetArmiesToActive(Kind::SWORDMAN, 0).reason(), "No deck is in use");
    cards->SetArmiesToActive(Kind::SWORDMAN, 0);
    EXPECT_TRUE(player().userArmiesHeaps.empty()) << "a refused move changes nothing";
}

TEST_F(BetweenCommands, TheChestActionsSayWhyAndTheOfferGoesThroughTheInstalledHook) {
    player().userChestData = {ChestData{ChestType::IRON, {}}, ChestData{ChestType::IRON, {}}};
    EXPECT_EQ(chests->CanOpenChest(5).reason(), "No chest there");
    EXPECT_EQ(chests->CanFastOpenChest(&player().userChestData[0], 0).reason(), "Start the chest's timer first");
    EXPECT_EQ(chests->CanSubstractOpenChestTime(&player().userChestData[0]).reason(),
              "Start the chest's timer first");
    // The stranger has the same kind and the same unset time as the player's chests, so a
    // comparison by value would accept it. The refusal shows that the chest is matched by which
    // object it is.
    ChestData stranger{ChestType::IRON, {}};
    EXPECT_EQ(chests->CanFastOpenChest(&stranger, 0).reason(), "No chest there") << "not one of the player's";

    // The rest of the test needs a running timer, hence the assertion. From here chest 0 is
    // unlocking and chest 1 waits.
    ASSERT_TRUE(chests->StartChestTimer(0));
    EXPECT_EQ(chests->CanStartChestTimer(1).reason(), "Another chest is unlocking");
    EXPECT_FALSE(chests->StartChestTimer(1));
    EXPECT_FALSE(player().userChestData[1].IsStarted());
    EXPECT_EQ(chests->CanOpenChest(0).reason(), "The chest is still unlocking");
    player().diamonds(20);
    // The price is the caller's argument: 30 asked with 20 held leaves 10 missing. Below, the same
    // balance pays a price of 20 exactly.
    EXPECT_EQ(chests->CanFastOpenChest(&player().userChestData[0], 30).reason(), "Not enough diamonds: 10 more needed");
    EXPECT_TRUE(chests->CanSubstractOpenChestTime(&player().userChestData[0]));

    // Without a scene's hooks the offer shows nothing, and nothing breaks.
    chests->OpenChest(0);
    std::vector<ChestType> offered;
    int closed = 0;
    ChestManager::screens.offerOpenNow = [&](const ChestData& chest) { offered.push_back(chest.chestType); };
    ChestManager::screens.closeOpenNowOffer = [&] { ++closed; };
    chests->StartOpenChest(0);  // the tile's tap on the unlocking chest: the offer
    EXPECT_EQ(offered, std::vector<ChestType>{ChestType::IRON});
    // The opened chest leaves the list and the second one moves to index 0, so the pointer passed
    // here no longer stands for the chest that was opened. That is also why the last check asks
    // about index 0.
    chests->FastOpenChest(&player().userChestData[0], 20);
    EXPECT_EQ(closed, 1) << "paying closes the offer";
    EXPECT_EQ(player().diamonds(), 0);
    ASSERT_EQ(player().userChestData.size(), 1u);
    EXPECT_TRUE(chests->CanStartChestTimer(0)) << "no chest unlocks any more";
}

TEST_F(BetweenCommands, BuyingAndPickingBoostsSayWhy) {
    const Boost gold{"Gold", 1, EBoostType::TAKE_GOLD, {100}, 0, 25};
    const Boost wood{"Wood", 2, EBoostType::TAKE_WOOD, {100}, 1, 10};
    std::vector<Boost> cart;
    EXPECT_EQ(BoostManager::CanBuyBoosts(cart, player()).reason(), "The cart is empty");
    cart = {gold, wood};
    player().diamonds(30);
    // The cart is priced as a whole: 25 + 10 = 35, and 30 held leaves 5 missing. The refused
    // purchase keeps both entries in the cart and gives out neither, though 30 would have paid for
    // one.
    EXPECT_EQ(BoostManager::CanBuyBoosts(cart, player()).reason(), "Not enough diamonds: 5 more needed");
    EXPECT_FALSE(BoostManager::BuyBoosts(cart, player()));
    EXPECT_EQ(cart.size(), 2u);
    EXPECT_TRUE(player().boostInventory.empty());
    player().diamonds(35);
    ASSERT_TRUE(BoostManager::BuyBoosts(cart, player()));
    EXPECT_TRUE(cart.empty());
    EXPECT_EQ(player().diamonds(), 0);
    EXPECT_EQ(player().boostInventory, (std::vector<Boost>{gold, wood}));

    BoostConfigSO config;
    config.maxActiveBoost = 1;
    const Boost iron{"Iron", 3, EBoostType::TAKE_IRON, {100}, 2, 10};
    // Iron was never bought, so it is refused for want of stock. Wood is owned and is refused
    // further down for the limit alone, once gold has taken the single place.
    EXPECT_EQ(BoostManager::CanPickBoost(iron, player(), config).reason(), "You have none of this boost left");
    ASSERT_TRUE(BoostManager::PickBoost(gold, player(), config));
    EXPECT_EQ(BoostManager::CanPickBoost(wood, player(), config).reason(), "Boost limit reached: 1 per mission");
    EXPECT_TRUE(BoostManager::CanPickBoost(gold, player(), config)) << "a picked boost can always be put back";
    // Picking a boost that is already picked puts it back, so the same call both adds and removes.
    // The limit must not block this second use, or a full selection could not be changed.
    ASSERT_TRUE(BoostManager::PickBoost(gold, player(), config));
    EXPECT_TRUE(ActiveMissionData::boosts.empty());
}

}  // namespace
}  // namespace progression_test
