// The cheat panel's operations.

#include "progression/cards/CardManager.h"
#include "progression/play/CheatManager.h"
#include "progression/play/ChestManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

// The panel's operations take their input from two text fields, which the fixture creates and
// wires by hand. NEFRIT is the one chest type with a config, so it is the one that AddChest can
// give here.
class Cheats : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ChestConfig nefrit;
        nefrit.chestType = ChestType::NEFRIT;
        ChestConfigSO::Shared().chestConfigs = {nefrit};
        Make<ChestManager>("ChestManager");
        cheats = Make<CheatManager>("CheatPanel");
        cheats->levelInputField = Make<engine::ui::InputField>("Level");
        cheats->addChestInputField = Make<engine::ui::InputField>("Chest");
    }
    CheatManager* cheats = nullptr;
};

TEST_F(Cheats, GemsNeverGoBelowZero) {
    struct Case { int32_t start, add, after; };
    // The sum is held at zero: 30 - 50 would be -20 and gives 0. The last two cases sit on either
    // side of the limit.
    for (const Case& c : {Case{30, -50, 0}, Case{30, 100, 130}, Case{30, -30, 0}, Case{30, -29, 1}}) {
        player().diamonds(c.start);
        cheats->AddGems(c.add);
        EXPECT_EQ(player().diamonds(), c.after) << c.start << " + " << c.add;
    }
}

// Text that is not a whole number, or is too large for 32 bits, leaves the level as it was; blanks
// around a number are accepted.
TEST_F(Cheats, TheFieldsTakeWholeNumbersOnly) {
    player().lastLevel(4);
    for (const char* text : {"x", "", "1.5", "99999999999"}) {
        cheats->levelInputField->text(text);
        cheats->SetLevel();
        EXPECT_EQ(player().lastLevel(), 4) << text;
    }
    cheats->levelInputField->text(" 12 ");
    cheats->SetLevel();
    EXPECT_EQ(player().lastLevel(), 12);

    cheats->addChestInputField->text("abc");
    cheats->AddChest();
    // Refused text stays in the field, while an accepted number clears it, as the end of the test
    // shows.
    EXPECT_EQ(cheats->addChestInputField->text(), "abc");
    EXPECT_TRUE(player().userChestData.empty());
    cheats->addChestInputField->text("3");
    cheats->AddChest();
    ASSERT_EQ(player().userChestData.size(), 1u);
    EXPECT_EQ(player().userChestData[0].chestType, ChestType::NEFRIT);
    EXPECT_EQ(cheats->addChestInputField->text(), "");
}

// The fields checked after the clearing are first given values other than their defaults, so a
// forgotten reset would show.
TEST_F(Cheats, ClearingPlayerDataKeepsTheSignInChoiceAndTheCardsComeBack) {
    player().useGoogleAuth = true;
    player().tutorialComplete = true;
    player().diamonds(50);
    player().lastLevel(9);
    player().totalPlayTime_timespan = "1.00:00:00";
    player().boostInventory = {Boost{}};
    player().userCardData = {CardData{ArmiesType::MAGE, 3, 2}};
    player().activeArmiesHeap = 2;
    cheats->ClearPlayerData();
    EXPECT_TRUE(player().useGoogleAuth);
    EXPECT_FALSE(player().tutorialComplete);
    EXPECT_EQ(player().diamonds(), 0);
    EXPECT_EQ(player().lastLevel(), 0);
    EXPECT_TRUE(player().totalPlayTime_timespan.empty());
    EXPECT_TRUE(player().boostInventory.empty());
    EXPECT_TRUE(player().userArmiesHeaps.empty());
    EXPECT_EQ(player().activeArmiesHeap, 0);

    // Creating the CardManager is what refills the cleared data: four decks and the villager as
    // the start gift. The single card also proves that the mage from before is gone.
    Make<CardManager>("CardManager");
    EXPECT_EQ(player().userArmiesHeaps.size(), 4u);
    ASSERT_EQ(player().userCardData.size(), 1u);
    EXPECT_EQ(player().userCardData[0].armiesType, ArmiesType::VILLAGER);
    EXPECT_EQ(player().userArmiesHeaps[0].userArmies[0], ArmiesType::VILLAGER);
}

}  // namespace
}  // namespace progression_test
