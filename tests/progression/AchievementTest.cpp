// Achievements reported to the game services on first wins.

#include "progression/achievements/AchievementManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

// Checks which calls AchievementManager sends to the game services, by comparing the ordered list
// recorded in games->calls. Nothing is sent until Init has run, even though SetUp already marks
// the services as signed in. After that, LevelSuccess reports a single win and ReportWonLevels
// catches up on a number of them, with answers arriving on a later Frame. The manager's state is
// static, so TearDown clears it to keep one test's Init from reaching the next.
class Achievements : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        games->signedIn = true;
    }
    void TearDown() override {
        AchievementManager::active = false;
        AchievementManager::achievements.clear();
        AchievementManager::levelNumberAchievements.clear();
        ProgressionTest::TearDown();
    }
};

TEST_F(Achievements, AFirstWinStepsEveryCountLongerThanItsIndex) {
    AchievementManager::Init();
    struct Case { int32_t level; std::vector<std::string> calls; };
    // A level index steps the counts longer than itself. Index 4 leaves out yeoman, so that count
    // is at most 4, and index 25 steps nothing, so none is longer than 25.
    const Case cases[] = {
        {0,
         {"Increment achievement_yeoman 1", "Increment achievement_knight 1", "Increment achievement_baron 1",
          "Increment achievement_lord 1", "ReportProgress achievement_first_steps 100.000000"}},
        {4, {"Increment achievement_knight 1", "Increment achievement_baron 1", "Increment achievement_lord 1"}},
        {25, {}},
    };
    for (const Case& c : cases) {
        games->calls.clear();
        // LevelSuccess ignores a level other than the active one, so the two are kept equal here
        // and set apart below.
        ActiveMissionData::levelId = c.level;
        AchievementManager::LevelSuccess(c.level);
        EXPECT_EQ(games->calls, c.calls) << "level " << c.level;
    }
    games->calls.clear();
    ActiveMissionData::levelId = 3;
    AchievementManager::LevelSuccess(2);
    EXPECT_TRUE(games->calls.empty()) << "only the mission being played counts";

    Frame();  // the answers arrive
    // Yeoman and first_steps were sent only in the level 0 pass; clearing the call list does not
    // cancel their answers.
    EXPECT_TRUE(Logged("Increment achievement 'achievement_yeoman' by rezult 'True'"));
    EXPECT_TRUE(Logged("Unlock achievement 'achievement_first_steps' by rezult 'True'"));
}

// Wins made before signing in: at the sign-in each count gets the steps it lacks, once.
TEST_F(Achievements, WinsMadeBeforeSigningInAreReportedOnceAtTheSignIn) {
    AchievementManager::ReportWonLevels(3);
    EXPECT_TRUE(games->calls.empty()) << "not signed in";
    AchievementManager::Init();
    games->achievements["achievement_knight"].id = "achievement_knight";
    // Knight has 1 of the 3 wins, so it is sent 2 steps, while baron and lord are sent all 3.
    games->achievements["achievement_knight"].currentSteps = 1;  // one win counted on another device
    AchievementManager::ReportWonLevels(3);
    // The steps to send depend on what LoadAchievements brings back, so a frame has to pass before
    // the calls are compared.
    Frame();
    EXPECT_EQ(games->calls, (std::vector<std::string>{"ReportProgress achievement_first_steps 100.000000", "LoadAchievements",
                                                      "Increment achievement_yeoman 2", "Increment achievement_knight 2",
                                                      "Increment achievement_baron 3", "Increment achievement_lord 3"}));
    games->calls.clear();
    // The unlock and the load are repeated, but no Increment follows because the counts already
    // include these wins.
    AchievementManager::ReportWonLevels(3);
    Frame();
    EXPECT_EQ(games->calls, (std::vector<std::string>{"ReportProgress achievement_first_steps 100.000000", "LoadAchievements"}))
        << "reporting again adds no step";
    games->calls.clear();
    AchievementManager::ReportWonLevels(0);
    EXPECT_TRUE(games->calls.empty()) << "no win, nothing to report";
}

TEST_F(Achievements, NothingIsReportedBeforeTheSignInStarts) {
    AchievementManager::LevelSuccess(0);
    AchievementManager::AchievementSuccess("First_steps");
    EXPECT_TRUE(games->calls.empty());
}

}  // namespace
}  // namespace progression_test
