// Between missions through the script runner, the way a player goes: the chest strip, the
// open-now offer and the chest opening; the card screen and the boost store (the scripts of
// tests/app/scripts, without their pictures); a first win that gives a chest; a card upgraded
// and its power in the next mission; two boosts bought and one taken into a mission.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/ChestConfigSO.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/MissionController.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "progression/cards/CardManager.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"

namespace {

using namespace engine;

class BetweenFlowTest : public test::ScriptedTest<> {
protected:
    BetweenFlowTest() : ScriptedTest({108, 192, 1}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        PlayerDataSO::Shared().tutorialComplete = true;
    }
    void TearDown() override { End(7); }
    void Menu() {
        SceneLoader::instance->LoadScene("MainMenu");
        ASSERT_EQ(Step("wait-scene MainMenu\nframes 10"), "");
    }
    // A committed script, its pictures left out.
    static std::string Script(const std::string& name) {
        std::ifstream in(std::string(REALMS_SOURCE_ASSETS) + "/../tests/app/scripts/" + name);
        std::string text, line;
        while (std::getline(in, line))
            if (line.rfind("shot ", 0) != 0) text += line + "\n";
        return text;
    }
};

TEST_F(BetweenFlowTest, TwoChestsFromTheConsoleAreStartedOpenedAtOnceAndTheirCardsTaken) {
    // An iron chest of three sure cards of two kinds and no diamonds: two rewards to tap through.
    for (ChestConfig& config : ChestConfigSO::Shared().chestConfigs)
        if (config.chestType == ChestType::IRON) {
            config.diamondDropChange = 0;
            config.maxCards = 3;
            config.cardDropConfigs = {{ArmiesType::VILLAGER, 1, 2}, {ArmiesType::SWORDMAN, 1, 1}};
        }
    Menu();
    const std::string script = Script("between_chests.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(Step(script), "");
    const PlayerDataSO& player = PlayerDataSO::Shared();
    ASSERT_EQ(player.userChestData.size(), 1u) << "the steel chest waits";
    EXPECT_EQ(player.userChestData[0].chestType, ChestType::STEEL);
    EXPECT_FALSE(player.userChestData[0].IsStarted());
    ASSERT_EQ(player.userCardData.size(), 2u);
    EXPECT_EQ(player.userCardData[0].cardsCount, 3) << "the first villager and two from the chest";
    EXPECT_EQ(player.userCardData[1].armiesType, ArmiesType::SWORDMAN);
}

TEST_F(BetweenFlowTest, TheCardScreenAndTheBoostStoreAnswerTaps) {
    Menu();
    const std::string script = Script("between_armies.txt");
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(Step(script), "");
}

TEST_F(BetweenFlowTest, AFirstWinGivesAChestThatTheMenuShows) {
    ActiveMissionData::levelId = 0;
    SceneLoader::instance->LoadScene("GameMap");
    ASSERT_EQ(Step("wait-scene GameMap\nframes 5"), "");
    ASSERT_TRUE(ChestManager::instance);
    // The first five missions always give a chest when the drop table picks a type.
    for (int tries = 0; tries < 20 && PlayerDataSO::Shared().userChestData.empty(); ++tries)
        MissionController::E_MissionSuccess.Invoke();
    ASSERT_FALSE(PlayerDataSO::Shared().userChestData.empty());
    Menu();
    EXPECT_EQ(Step("expect-active Chests on\nexpect-active ChestSlot_0/Chest on"), "");
}

TEST_F(BetweenFlowTest, AnUpgradedCardRaisesArmiesOfItsNewPowerInTheNextMission) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    Menu();
    player.userCardData[0].cardsCount = 2;
    player.diamonds(5);
    ASSERT_EQ(Step("tap Button_Armies\nframes 10\ntap ActiveSlot_0/Card\nexpect-active Button_Update on\n"
                   "expect-text Button_Update/Text_Cost 5\ntap Button_Update\nframes 5\n"
                   "expect-text ActiveSlot_0/Card/Text_Power 120\nexpect-active ActiveSlot_0/Card/ProgressBar/Text_Count on"),
              "");
    EXPECT_EQ(player.diamonds(), 0);
    ActiveMissionData::levelId = 0;
    SceneLoader::instance->LoadScene("GameMap");
    ASSERT_EQ(Step("wait-scene GameMap\nframes 5"), "");
    ASSERT_TRUE(CardManager::instance);
    EXPECT_EQ(CardManager::instance->GetCardPower(ArmiesType::VILLAGER), 120);
}

TEST_F(BetweenFlowTest, TwoBoostsBoughtAndOneTakenIntoAMission) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    Menu();
    player.diamonds(100);
    ASSERT_EQ(Step("tap Button_Boost\nframes 10\n"
                   "tap Scroll_Boosts/Content/BoostRow/Trailing/Button_Plus\n"
                   "tap Scroll_Boosts/Content/BoostRow/Trailing/Button_Plus\ntap Button_Buy\nframes 5\n"
                   "expect-text Scroll_Boosts/Content/BoostRow/Trailing/Text_Count x0\n"
                   "tap BoostScreen/Panel/Head/Button_Close\nframes 10"),
              "");
    EXPECT_EQ(player.diamonds(), 80);
    ASSERT_EQ(player.boostInventory.size(), 2u);
    ASSERT_EQ(Step("tap Slot_1\nframes 10\nexpect-text Text_BoostCount You have 2 boosts\n"
                   "tap BoostInventory/Boost\ntap Button_Play\nwait-scene GameMap\nframes 5"),
              "");
    EXPECT_EQ(player.boostInventory.size(), 1u) << "one taken into the mission";
}

}  // namespace
