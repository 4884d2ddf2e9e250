// Mission targets, the year limit, and what a first win awards.

#include <stdexcept>

#include "progression/achievements/AchievementManager.h"
#include "tests/campaign/CampaignFixture.h"
#include "ui/campaign_screen/CampaignScreenView.h"
#include "ui/campaign_screen/ShowLevelRezult.h"

namespace campaign_test {
namespace {

// Puts missions in front of the mission controller and reads the outcome from its success and
// failure events and its counter text. Most tests hand a mission straight to Check, while those
// about the year limit and the absent mission go through the configuration broadcast and real year
// ends. The map has one region for the player, one for rival 1 and one that is neutral, so a
// single change of owner is enough to lose the realm. Won and lost count events instead of storing
// a flag, which exposes a mission decided twice.
class Missions : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        missions = Make<MissionController>("MissionController");
        missions->missionCounterText = engine::GameObject::Create("Counter")->AddComponent<engine::ui::Text>();
        MakeAi(1);
        mine = MakeRegion(1, 0, 1000);
        theirs = MakeRegion(2, 1, 1000);
        neutral = MakeRegion(3, 3, 1000);
        Frame();
        missions->E_MissionSuccess.Add(this, [this] { ++won; });
        missions->E_MissionFailed.Add(this, [this] { ++lost; });
    }
    // Installs the mission directly, bypassing the mission list, and evaluates it once. The
    // counters are cleared first, so that a table row sees only its own outcome.
    void Check(Mission m) {
        missions->mission = std::move(m);
        won = lost = 0;
        missions->CheckMissionStatus();
    }
    MissionController* missions = nullptr;
    Region* mine = nullptr;
    Region* theirs = nullptr;
    Region* neutral = nullptr;
    int won = 0, lost = 0;
};

TEST_F(Missions, TheYearLimitFailsTheYearEndThatPassesIt) {
    // A million gold is out of reach here, which leaves the year limit as the only thing that can
    // decide the mission.
    MissionListSO::Shared().mission = {OneMission({{MissionType::CollectGold, 1000000}}, 10)};
    BalanceManager::UpdateConfigInvoke();
    // The counter is already written when the configuration arrives, before any year has ended.
    EXPECT_EQ(missions->missionCounterText->text, "0/1");
    GameData::currenYear(9);
    progress->EndYear();  // year 9 ends: now 10
    EXPECT_EQ(lost, 0);
    progress->EndYear();  // year 10 ends: now 11
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(Logged("Mission failed"));
}

TEST_F(Missions, TargetsAndTheCounter) {
    GameData::Gold(1000);
    GameData::currenYear(5);
    struct Case {
        const char* name;
        std::vector<MissionTarget> targets;
        bool success;
        const char* counter;
    };
    // The counter reads targets met over targets listed. The unknown type adds to the total
    // without blocking the win, so that mission succeeds at 1/2, while an unmet target of a known
    // type gives the same 1/2 and no win. Amounts are inclusive: exactly 1000 gold and year 5 are
    // enough.
    const Case cases[] = {
        {"no targets wins at once", {}, true, "0/0"},
        {"an unknown type is skipped but counted in the total", {{MissionType::CollectGold, 1000}, {MissionType{1200}, 1}}, true, "1/2"},
        {"one unmet target", {{MissionType::CollectGold, 1000}, {MissionType::CollectWood, 1}}, false, "1/2"},
        {"holding out to year 5", {{MissionType::HoldOutForYears, 5}}, true, "1/1"},
        {"the whole map, neutral lands included", {{MissionType::TakeOverContinent, 1}}, false, "0/1"},
        {"population", {{MissionType::StatePopulation, 1000}}, true, "1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Check(OneMission(c.targets));
        EXPECT_EQ(won, c.success ? 1 : 0);
        EXPECT_EQ(missions->missionCounterText->text, c.counter);
    }
    // Progress is the current value, here the year, and not a yes or no. An unknown type answers
    // -1, which keeps it distinct from a known target at 0.
    EXPECT_EQ(missions->GetMissionProgress({MissionType::HoldOutForYears, 5}), 5);
    EXPECT_EQ(missions->GetMissionProgress({MissionType{1200}, 5}), -1);
    EXPECT_EQ(missions->GetMissionProgress({MissionType::TakeOverContinent, 1}), 0);

    // Both remaining regions have to change hands, since neutral land counts toward the continent
    // too.
    theirs->ownerId(0);
    neutral->ownerId(0);
    Check(OneMission({{MissionType::TakeOverContinent, 1}}));
    EXPECT_EQ(won, 1);
}

TEST_F(Missions, GrowthTargetsReadNextYearsProduction) {
    // No wood is put in store, so the target is met by what the factory will yield: 100 satisfies
    // a target of 100 and falls short of 101.
    GameData::woodFactory = {Factory(EFactoryType::WOOD, 100)};
    Check(OneMission({{MissionType::AnnualGrowthWood, 100}}));
    EXPECT_EQ(won, 1);
    Check(OneMission({{MissionType::AnnualGrowthWood, 101}}));
    EXPECT_EQ(won, 0);
}

TEST_F(Missions, AYearEndDecidesOnceLostRealmFirstThenTargetsThenTheLimit) {
    struct Case {
        const char* name;
        int32_t year;
        bool realmLost;
        int64_t gold;
        int won, lost;
    };
    // With a limit of 10, year 11 is the one that passes it, and the targets are still honoured
    // there, so 1000 gold wins and 999 fails. From year 12 on, even a met target fails. A lost
    // realm comes before both, and together with a passed limit it still gives a single failure.
    const Case cases[] = {
        {"every target met at the year end that passes the limit wins", 11, false, 1000, 1, 0},
        {"a target short past the limit fails", 11, false, 999, 0, 1},
        {"a later year end never wins", 12, false, 1000, 0, 1},
        {"a target short within the limit decides nothing", 10, false, 999, 0, 0},
        {"a lost realm fails even with every target met", 5, true, 1000, 0, 1},
        {"a lost realm past the limit fails once", 11, true, 1000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player has just this region, so handing it to rival 1 loses the realm. The owner is
        // set in every row, which restores it after a row that lost it.
        mine->ownerId(c.realmLost ? 1 : 0);
        GameData::currenYear(c.year);
        GameData::Gold(static_cast<int32_t>(c.gold));
        Check(OneMission({{MissionType::CollectGold, 1000}}, 10));
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(lost, c.lost);
    }
}

TEST_F(Missions, ALostRealmFails) {
    mine->ownerId(1);
    // Holding out until year 1 is met from the start, so only the check for a lost realm can
    // produce this failure.
    Check(OneMission({{MissionType::HoldOutForYears, 1}}));
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0) << "holding out needs a region";
}

TEST_F(Missions, AFirstWinUnlocksAndPaysAReplayDoesNot) {
    Make<CampaignScreenView>("Screen");  // the campaign shows its result through the screen's view
    auto* result = Make<ShowLevelRezult>("LevelResult");
    result->gemText = engine::GameObject::Create("Gems")->AddComponent<engine::ui::Text>();
    result->gemZone = engine::GameObject::Create("GemZone");
    Frame();
    PlayerDataSO& player = PlayerDataSO::Shared();
    AchievementManager::Init();
    int increments = 0;
    // Stands in for the game service: it counts the reports and confirms each one at once, which
    // produces the 'True' in the log line checked at the end.
    AchievementManager::incrementAchievement = [&](const std::string&, int32_t, AchievementManager::Done done) {
        ++increments;
        done(true);
    };

    struct Case {
        int level, lastLevel, gems;
        int lastAfter, diamondsAfter, shown, increments;
    };
    // Diamonds carry over from row to row. The first win raises them to 12, and the other two rows
    // expect 12 again because neither adds anything. A win counts as a first win when the level
    // equals lastLevel, and it moves lastLevel up by one.
    const Case cases[] = {
        {0, 0, 12, 1, 12, 12, 4},   // the frontier mission: unlock, pay, report
        {0, 1, 12, 1, 12, 0, 0},    // a replay: nothing
        {4, 4, -5, 5, 12, -5, 3},   // negative gems: shown as given, nothing added; 5, 10, 20 steps
    };
    for (const Case& c : cases) {
        ActiveMissionData::levelId = c.level;
        player.lastLevel(c.lastLevel);
        increments = 0;
        Mission m = OneMission({});
        m.gems = c.gems;
        Check(m);
        EXPECT_EQ(player.lastLevel(), c.lastAfter);
        EXPECT_EQ(player.diamonds(), c.diamondsAfter);
        // The zone shows for a positive award only. The replay follows a row that switched it on,
        // so it must also be switched off again.
        EXPECT_EQ(result->gemZone->activeSelf(), c.shown > 0);
        if (c.shown > 0) {
            EXPECT_EQ(result->gemText->text, "+" + std::to_string(c.shown));
        }
        EXPECT_EQ(increments, c.increments);
    }
    EXPECT_TRUE(Logged("Increment achievement 'achievement_yeoman' by rezult 'True'"));
}

TEST_F(Missions, AFailingAchievementReportDoesNotStopTheVictory) {
    AchievementManager::Init();
    AchievementManager::incrementAchievement = [](const std::string&, int32_t, AchievementManager::Done) {
        // The exception has to be caught and logged inside the victory handling. If it escaped,
        // the level's unlocking, checked below, could be lost with it.
        throw std::runtime_error("game services down");
    };
    Check(OneMission({}));
    EXPECT_TRUE(Logged("[MissionController] AchivementManager.LevelSuccess error! Level: 0"));
    EXPECT_EQ(PlayerDataSO::Shared().lastLevel(), 1);
}

TEST_F(Missions, WithoutAMissionNothingIsDecided) {
    ActiveMissionData::levelId = 3;
    BalanceManager::UpdateConfigInvoke();
    EXPECT_FALSE(missions->mission.has_value());
    EXPECT_TRUE(Logged("[BalanceManager] No mission at level index 3 (the mission list holds 0)"));
    // Losing the only region would fail any mission, so the zero below shows that no decision is
    // attempted when none is loaded.
    mine->ownerId(1);
    progress->EndYear();
    EXPECT_EQ(won + lost, 0);
}

}  // namespace
}  // namespace campaign_test
