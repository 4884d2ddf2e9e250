// A mission survives the end of the process: killed in year 5 (nothing saved on the way out,
// as a crash), the next start offers to continue it, and the campaign screen comes back in
// year 5 with the same stocks, regions and armies. A saved mission that does not read is kept
// aside and offers nothing; a pinned clock outlives a relaunch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "campaign/ActiveMissionData.h"
#include "campaign/Commands.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/MissionKeeper.h"
#include "campaign/MissionSnapshot.h"
#include "engine/core/GameObject.h"
#include "persistence/MissionSave.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/records/UtcClock.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"

namespace {

using Quarn::Utils::PersistantSave::MissionSave;
using engine::GameObject;

class MissionContinueTest : public test::ScriptedTest<> {
protected:
    MissionContinueTest() : ScriptedTest({108, 192, 3}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        PlayerDataSO::Shared().tutorialComplete = true;
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override { End(3); }

    void PlayToYear(int32_t year) {
        ActiveMissionData::levelId = 0;
        SceneLoader::instance->LoadScene("GameMap");
        ASSERT_EQ(Step("wait-scene GameMap\nframes 5"), "");
        while (GameData::currenYear() < year) {
            ASSERT_TRUE(commands::Execute(commands::EndYear{}));
            ASSERT_EQ(Step("frames 2"), "");
        }
    }
};

TEST_F(MissionContinueTest, KilledInYearFiveItContinuesWhereItStood) {
    ASSERT_NO_FATAL_FAILURE(PlayToYear(5));
    SavedMission before = snapshot::Capture();
    ASSERT_EQ(Step("kill\nwait-scene MainMenu\nframes 5"), "");
    ASSERT_EQ(Step("expect-text Button_ContinueMission/Text Continue: " + before.mapName + ", year 5 of " +
                   std::to_string(before.yearsLimit)),
              "");
    ASSERT_EQ(Step("tap Button_ContinueMission\nwait-scene GameMap\nframes 5"), "");
    EXPECT_EQ(GameData::currenYear(), 5);
    const SavedMission after = snapshot::Capture();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.food, before.food);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.armies, before.armies);
    EXPECT_EQ(after, before);
}

// A quit in the middle of a year, with the writer writing off the frame: the next start
// continues with this year's actions so far.
TEST_F(MissionContinueTest, AQuitMidYearLeavesTheActionsSoFarOnDisk) {
    ASSERT_NO_FATAL_FAILURE(PlayToYear(3));
    const size_t entries = Journal::Current().entries.size();
    commands::Execute(commands::BuyUpgrade{EFactoryType::GOLD, 0});
    ASSERT_GT(Journal::Current().entries.size(), entries) << "the action is in the year's journal";
    const SavedMission before = MissionKeeper::Current();
    ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 5\ntap Button_ContinueMission\nwait-scene GameMap\nframes 5"), "");
    EXPECT_EQ(MissionKeeper::Current(), before);
}

TEST_F(MissionContinueTest, TheMainMenuKeepsItAndAWinOrARestartEndsIt) {
    ASSERT_NO_FATAL_FAILURE(PlayToYear(2));
    ASSERT_EQ(Step("tap Button_Pause\nframes 10\ntap Button_Exit\nframes 10\ntap Popup_ConfirmExit/Frame/Buttons/Button_Go\nwait-scene MainMenu\nframes 5"), "")
        << out.str();
    ASSERT_EQ(Step("expect-active Button_ContinueMission on"), "");
    ASSERT_NO_FATAL_FAILURE(PlayToYear(3));  // another start: the saved mission is this one now
    ASSERT_TRUE(MissionController::controller);
    MissionController::controller->MissionSuccess();
    ASSERT_EQ(Step("frames 2\nrestart\nwait-scene MainMenu\nframes 5"), "");
    EXPECT_FALSE(GameObject::Find("Button_ContinueMission")) << "a won mission is not offered again";
}

// A pair that is no save, and a well-kept record of another format: both kept aside, neither offered.
TEST_F(MissionContinueTest, ASavedMissionThatCannotBeContinuedIsKeptAsideAndNotOffered) {
    ASSERT_NO_FATAL_FAILURE(PlayToYear(2));
    ASSERT_EQ(Step("kill\nwait-scene MainMenu\nframes 5"), "");
    ASSERT_TRUE(GameObject::Find("Button_ContinueMission"));
    SavedMission older = snapshot::Capture();
    older.format = SavedMission::kFormat - 1;
    const std::vector<std::function<void()>> faults = {
        [] { std::ofstream(MissionSave::DataPath(), std::ios::binary | std::ios::trunc) << "not a save"; },
        [&older] { ASSERT_TRUE(MissionSave::Write(older.ToJson())); },
    };
    int expectedAside = 0;
    for (const auto& spoil : faults) {
        SCOPED_TRACE(expectedAside);
        spoil();
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 5"), "");
        EXPECT_FALSE(GameObject::Find("Button_ContinueMission"));
        EXPECT_FALSE(std::filesystem::exists(MissionSave::DataPath()));
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(MissionSave::DataPath().parent_path()))
            if (e.path().filename().string().rfind("SavedMission.pso.damaged-", 0) == 0) ++aside;
        EXPECT_EQ(aside, ++expectedAside);
    }
}

TEST_F(MissionContinueTest, APinnedClockOutlivesARelaunch) {
    const auto before = progression::UtcClock::Now();
    ASSERT_EQ(Step("clock +86400\nrestart\nwait-scene MainMenu"), "");
    EXPECT_GE(progression::UtcClock::Now() - before, std::chrono::hours(24));
}

}  // namespace
