// The player's commands: what each check refuses and why, that an execute acts only when its
// check allows it, and the journal they leave.

#include "balance/UpgradeConfigSO.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Commands.h"
#include "campaign/Journal.h"
#include "engine/json/JsonError.h"
#include "progression/cards/CardManager.h"
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

using namespace commands;

// Runs the player's commands against a hand-built map and compares verdicts, game state and
// journal with exact expectations. The regions form a chain, home to border to theirs, while far
// is linked to nothing and serves as the region out of reach. One test asks for verdicts alone,
// one executes a sequence in which each step relies on the gold, wood and armies left by the step
// before, and one enters through the controller and the armies manager. The purse, the
// configuration and the current journal are global state, so the setup fills them afresh for each
// test.
class Commands : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        CardConfigSO::Shared().cardConfig = {{ArmiesType::ARCHERS, "Archers", 400, {50}, {2}, {10}}};
        // Archers are the one kind with a price here, 100 gold and 50 wood. That is why a request
        // for MAGE can be refused for having no price.
        ArmiesConfigSO::Shared().armiesConfigs = {{ArmiesType::ARCHERS, {{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}}}};
        // The two WOOD entries stand apart on purpose. An upgrade is addressed by its place within
        // its kind, so WOOD 0 is the Sawmill and WOOD 1 is the Lumber yard, although the latter is
        // third in the whole list.
        UpgradeConfigSO::Shared().upgrades = {
            {EFactoryType::WOOD, {{"Sawmill", 60, 0.05f, {{EFactoryType::IRON, 30}}}}},
            {EFactoryType::FOOD, {{"Farm", 100, 0.25f, {{EFactoryType::GOLD, 10}}}}},
            {EFactoryType::WOOD, {{"Lumber yard", 90, 0.1f, {{EFactoryType::GOLD, 20}}}}},
        };
        Make<CardManager>("CardManager");
        Make<ArmiesManager>("ArmiesManager");
        ai = MakeAi(1);
        home = MakeRegion(1, 0, 100);
        border = MakeRegion(2, 0, 100);
        theirs = MakeRegion(3, 1, 0);
        far = MakeRegion(4, 1, 0);
        // Marches depend on these links. Region 4 gets none, so an order into it fails for want of
        // a border, whoever owns it.
        Link(home, border);
        Link(border, theirs);
        Frame();
        ai->Gold = 1000;  // with a region of nobody its price is the purse: more than 1000 buys it
        // Emptied last, so that nothing from the setup stands before the entries that the tests
        // compare one by one.
        Journal::Current().Clear();
    }
    AiController* ai = nullptr;
    Region *home = nullptr, *border = nullptr, *theirs = nullptr, *far = nullptr;
};

// The verdicts are all computed while the table is filled, against one purse of 100 gold and 10
// wood. The rows hold together only if a check spends nothing: the offer of 100 would empty the
// purse, yet the Lumber yard's 20 gold is still there for a later row.
TEST_F(Commands, ChecksRefuseWithTheReason) {
    GameData::Gold(100);
    GameData::Wood(10);
    // Border holds the player's army in slot 1 and rival 1's in slot 2, with slot 3 left empty,
    // which gives the march rows one slot for each answer.
    Place(border, 1, 0, 5);
    Place(border, 2, 1, 5);
    struct Case {
        const char* name;
        Verdict verdict;
        const char* reason;  // empty: done
    };
    // The first row has exactly the 100 gold it needs, so the shortage reported is wood: 50 asked,
    // 10 held, 40 missing.
    const Case cases[] = {
        {"raise: the first short resource", Check(RaiseArmy{1, 1, ArmiesType::ARCHERS}), "Not enough wood: 40 more needed"},
        {"raise: a rival's region", Check(RaiseArmy{3, 1, ArmiesType::ARCHERS}), "Not your region"},
        {"raise: no such region", Check(RaiseArmy{99, 1, ArmiesType::ARCHERS}), "No such region"},
        {"raise: a kind without a price", Check(RaiseArmy{1, 1, ArmiesType::MAGE}), "This army cannot be raised"},
        {"march: to a neighbour", Check(OrderMarch{2, 1, 3}), ""},
        {"march: home takes the order back", Check(OrderMarch{2, 1, 2}), ""},
        {"march: not a neighbour", Check(OrderMarch{2, 1, 4}), "Armies march only into a neighbouring region"},
        {"march: a rival's army", Check(OrderMarch{2, 2, 3}), "Not your army"},
        {"march: an empty slot", Check(OrderMarch{2, 3, 3}), "No army there"},
        {"offer: more than the purse", Check(MakeOffer{3, 150}), "Not enough gold: 50 more needed"},
        {"offer: the player's own region", Check(MakeOffer{1, 10}), "This region is already yours"},
        {"offer: within the purse", Check(MakeOffer{3, 100}), ""},
        {"upgrade: not enough", Check(BuyUpgrade{EFactoryType::WOOD, 0}), "Not enough iron: 30 more needed"},
        {"upgrade: counted within its kind", Check(BuyUpgrade{EFactoryType::WOOD, 1}), ""},
        {"upgrade: past the last", Check(BuyUpgrade{EFactoryType::WOOD, 2}), "No such upgrade"},
        {"upgrade: a kind with none", Check(BuyUpgrade{EFactoryType::IRON, 0}), "No such upgrade"},
        {"end of the year", Check(EndYear{}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A verdict must not contradict itself: it is done exactly when its reason is empty.
        EXPECT_EQ(c.verdict.done, std::string(c.reason).empty());
        EXPECT_EQ(c.verdict.reason, c.reason);
    }

    // With the wood covered, the place itself becomes the deciding point. Slot 2 of home is
    // accepted while empty and refused once filled, and slot 4 lies beyond the three places of a
    // region.
    GameData::Wood(50);
    EXPECT_TRUE(Check(RaiseArmy{1, 2, ArmiesType::ARCHERS}));
    Place(home, 2, 0, 5);
    EXPECT_EQ(Check(RaiseArmy{1, 2, ArmiesType::ARCHERS}).reason, "That place is taken");
    EXPECT_EQ(Check(RaiseArmy{1, 4, ArmiesType::ARCHERS}).reason, "No place for an army there");
}

TEST_F(Commands, ExecutesActOnlyWhenAllowedAndJournalEveryOutcome) {
    // The purse is traced through the whole test: 1200 gold less 100 for the archers leaves 1100,
    // less 1001 for the region leaves 99, and the Farm takes 10 of those. The wood pays for
    // exactly one army.
    GameData::Gold(1200);
    GameData::Wood(50);
    EXPECT_TRUE(Execute(RaiseArmy{1, 2, ArmiesType::ARCHERS}));
    ASSERT_NE(home->GetArmy(2), nullptr);
    EXPECT_EQ(home->GetArmy(2)->armyPower(), 400);
    EXPECT_EQ(GameData::Wood(), 0);
    EXPECT_FALSE(Execute(RaiseArmy{1, 1, ArmiesType::ARCHERS})) << "the wood is spent";
    // A refused execute must leave no half-made army behind, and the gold total checked further
    // down shows that it took no payment either.
    EXPECT_EQ(home->GetArmy(1), nullptr);

    EXPECT_TRUE(Execute(OrderMarch{1, 2, 2}));
    // The order only sets a target. The army stays in slot 2 of home until the year is played out.
    EXPECT_EQ(home->GetArmy(2)->GetTargetRegion(), border);

    // An offer the purse covers passes its check, and whether the owner sells is settled on
    // execution. The rival's 1000 gold has to be exceeded, so 1001 is the smallest sum that
    // succeeds.
    EXPECT_FALSE(Execute(MakeOffer{3, 1000})) << "1000 never buys";
    EXPECT_EQ(theirs->ownerId(), 1);
    EXPECT_TRUE(Execute(MakeOffer{3, 1001}));
    EXPECT_EQ(theirs->ownerId(), 0);
    EXPECT_EQ(GameData::Gold(), 1100 - 1001);
    EXPECT_EQ(ai->Gold, 2001);

    EXPECT_TRUE(Execute(BuyUpgrade{EFactoryType::FOOD, 0}));
    // The Farm's 0.25 is added to a rate of 1, and its 100 becomes the base production of a new
    // food factory.
    EXPECT_FLOAT_EQ(GameData::foodRate, 1.25f);
    ASSERT_EQ(GameData::foodFactory.size(), 1u);
    EXPECT_EQ(GameData::foodFactory[0].baseProduction, 100);
    EXPECT_TRUE(Execute(EndYear{}));
    EXPECT_EQ(GameData::currenYear(), 2);

    // Each entry holds the year, the command, its arguments, the outcome and the reason. Refusals
    // are kept beside successes in the order given, and EndYear is filed under year 1, the year it
    // closes, although the calendar already shows 2.
    const std::vector<JournalEntry> expected = {
        {1, CommandKind::RaiseArmy, {1, 2, static_cast<int32_t>(ArmiesType::ARCHERS)}, true, ""},
        {1, CommandKind::RaiseArmy, {1, 1, static_cast<int32_t>(ArmiesType::ARCHERS)}, false, "Not enough wood: 50 more needed"},
        {1, CommandKind::OrderMarch, {1, 2, 2}, true, ""},
        {1, CommandKind::MakeOffer, {3, 1000}, false, "The offer is turned down"},
        {1, CommandKind::MakeOffer, {3, 1001}, true, ""},
        {1, CommandKind::BuyUpgrade, {400, 0}, true, ""},
        {1, CommandKind::EndYear, {}, true, ""},
    };
    EXPECT_EQ(Journal::Current().entries, expected);
    EXPECT_EQ(Journal::Current().OfYear(1).size(), expected.size());
    EXPECT_TRUE(Journal::Current().OfYear(2).empty());

    // The journal is a plain record: it survives a copy and a round trip through its text.
    const Journal copy = Journal::Current();
    EXPECT_EQ(Journal::FromJson(copy.ToJson()), copy);
    // Text cut off in the middle must raise an error instead of yielding a partly filled journal.
    EXPECT_THROW(Journal::FromJson("[1, 2"), engine::json::JsonError);

    BalanceManager::ClearGameData();  // the next mission starts with an empty journal
    EXPECT_TRUE(Journal::Current().entries.empty());
}

// The components' own entry points go through the commands and leave the same journal.
TEST_F(Commands, TheComponentsEntryPointsAreTheCommands) {
    GameData::Gold(1200);
    GameData::Wood(50);
    // CreateArmies is given no region, so it relies on the one tapped here. Home is empty, and the
    // new army lands in slot 1, which the march order below counts on.
    controller->RegionBtn(home);
    ArmiesManager::instance->CreateArmies(ArmiesType::ARCHERS);
    controller->SetMoveArmyMode(home, 1);
    controller->RegionBtn(far);  // not a neighbour: the order is refused and the mode ends
    EXPECT_FALSE(controller->isMoveArmy);
    EXPECT_EQ(home->GetArmy(1)->GetTargetRegion(), nullptr);
    EXPECT_TRUE(controller->BuyRegion(theirs, 1001));
    // Three entries, because the refused march is recorded as well. The raise leaves 1100 gold,
    // enough for the 1001 offered.
    ASSERT_EQ(Journal::Current().entries.size(), 3u);
    EXPECT_EQ(Journal::Current().entries[0].kind, CommandKind::RaiseArmy);
    EXPECT_EQ(Journal::Current().entries[1].reason, "Armies march only into a neighbouring region");
    EXPECT_EQ(Journal::Current().entries[2].args, (std::vector<int32_t>{3, 1001}));
}

}  // namespace
}  // namespace campaign_test
