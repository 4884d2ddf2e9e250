// What a won or lost mission does to the player's progress, in its order: the chest is decided
// while lastLevel still names the mission won, then the level opens and the gems are added, and
// the outcome goes to analytics.

#include "campaign/MissionController.h"
#include "progression/play/ChestManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

class FirstWin : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ChestConfig iron;
        iron.chestType = ChestType::IRON;
        ChestConfigSO::Shared().chestConfigs = {iron};
        ChestConfigSO::Shared().chestDropConfigs = {{ChestType::IRON, 1.0f}};
        Make<ChestManager>("ChestManager");
        missions = Make<MissionController>("MissionController");
        Mission m;
        m.gems = 12;
        missions->mission = m;
    }
    void TearDown() override {
        ChestManager::lastAdd = ChestType::NONE;
        ProgressionTest::TearDown();
    }
    // Events and user properties in the order they were sent.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& c : analytics->calls) {
            std::string e = c.name;
            if (c.textValue) e += (c.parameter.empty() ? "=" : " " + c.parameter + "=") + *c.textValue;
            if (c.intValue) e += " " + c.parameter + "=" + std::to_string(*c.intValue);
            out.push_back(e);
        }
        return out;
    }
    MissionController* missions = nullptr;
};

TEST_F(FirstWin, TheChestComesFirstThenTheLevelAndTheGems) {
    ActiveMissionData::levelId = 0;
    missions->MissionSuccess();
    EXPECT_EQ(ChestManager::lastAdd, ChestType::IRON);
    EXPECT_EQ(player().lastLevel(), 1);
    EXPECT_EQ(player().diamonds(), 12);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Add_cheast type=IRON", "lastLevel=1", "diamonds=12",
                                                "Mission_success_0", "Mission_success level=0"}));
}

TEST_F(FirstWin, AReplayOnlyReportsAndADefeatNamesTheFrontier) {
    player().lastLevel(3);
    player().diamonds(5);
    analytics->calls.clear();
    ActiveMissionData::levelId = 1;
    missions->MissionSuccess();
    EXPECT_EQ(ChestManager::lastAdd, ChestType::NONE);
    EXPECT_EQ(player().lastLevel(), 3);
    EXPECT_EQ(player().diamonds(), 5);
    missions->MissionFailed();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Mission_success_2", "Mission_success level=2", "Mission_failed_3",
                                                "Mission_failed level=3"}));
}

}  // namespace
}  // namespace progression_test
