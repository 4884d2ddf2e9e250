// The campaign scene entered as the game enters it, and whole missions played in it by the bot.

#include <set>
#include <string>
#include <vector>

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "campaign/Army.h"
#include "campaign/CampaignView.h"
#include "campaign/Journal.h"
#include "campaign/GameData.h"
#include "campaign/MapTemplate.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/ServicesPrefab.h"
#include "sim/BotPlayer.h"
#include "sim/MissionRunner.h"
#include "startup/SceneLoader.h"
#include "tests/sim/SimFixture.h"
#include "ui/campaign_screen/CampaignScreenView.h"
#include "ui/campaign_screen/ShowRegionHint.h"

namespace sim_test {
namespace {

using sim::MissionRunner;
using sim::Outcome;

// The level is the index into the shipped list; at() throws for one outside it instead of reading
// past the end.
const Mission& MissionAt(int32_t level) { return MissionListSO::Shared().mission.at(static_cast<size_t>(level)); }

// The game's own "GameMap", with its screen, entered as the mission map enters it.
bool EnterGameMap(int32_t level) {
    scenes::RegisterAll();
    ActiveMissionData::levelId = level;
    scenes::EnsureServices();
    SceneLoader::instance->LoadScene("GameMap");
    for (int f = 0; f < 600 && SceneLoader::instance->loading(); ++f) engine::Engine::Tick(1.0f / 60);
    engine::Engine::Tick(1.0f / 60);
    return RegionController::controller && !RegionController::controller->regions.empty();
}

class GameMapScene : public SimTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(GameMapScene, PlacesTheMissionsMapColouredByOwnerAndDrawsArmyTokens) {
    const int32_t level = GetParam();
    ASSERT_TRUE(EnterGameMap(level));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameMap");
    engine::GameObject* services = engine::GameObject::Find("Services");
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->scene(), engine::SceneManager::KeptScene());

    const Mission& mission = MissionAt(level);
    const MapConfig& map = MapConfigSO::Shared().mapConfig.at(static_cast<size_t>(mission.mapConfigId));
    const RegionController* controller = RegionController::controller;
    ASSERT_EQ(controller->regions.size(),
              MapTemplate::LoadShipped().at(static_cast<size_t>(map.mapIndex)).regions.size());
    EXPECT_EQ(GameData::Gold(), mission.baseResources.gold);
    for (const auto& r : controller->regions) {
        ASSERT_TRUE(r && r->image) << "every region is drawn";
        EXPECT_FALSE(r->image->polygon.empty());
        // The first colour is the map's owner; a mission that gives the region to another owner
        // has it ease toward that owner's colour.
        EXPECT_EQ(r->targetColor, controller->getPlayerCollor(r->ownerId())) << r->regionName;
        for (const RegionConfig& c : map.regionConfig)
            if (c.regionId == r->regionId) {
                EXPECT_EQ(r->ownerId(), c.ownerId) << r->regionName;
            }
    }

    sim::BotPlayer().RaiseAndMarch();
    int tokens = 0;
    for (const auto& r : GameData::regions)
        for (int32_t slot = 1; slot <= 3; ++slot)
            if (Army* a = r->GetArmy(slot)) {
                ++tokens;
                ASSERT_TRUE(a->banner && a->powerText);
                EXPECT_EQ(a->banner->color, engine::Color::White());
                EXPECT_EQ(a->powerText->text, std::to_string(a->armyPower()));
                EXPECT_EQ(a->gameObject()->parent(), r->gameObject());
            }
    EXPECT_GT(tokens, 0) << "the bot raised armies in its regions";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, GameMapScene, ::testing::Values(0, 1, 2));

// The campaign's objects of the active scene, in the order they were made.
std::vector<std::string> CampaignObjects() {
    static const std::set<std::string> campaign = {
        "MapList",         "ProgressController", "RegionController", "WarsController", "MissionController",
        "EventManager",    "AiController_1",     "AiController_2",   "CardManager",    "ChestManager",
        "BoostManager",    "ArmiesManager",      "UpdateController"};
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (campaign.count(root->name)) names.push_back(root->name);
    return names;
}

// The simulated mission makes the campaign's objects in the game's order, so that their
// subscriptions, and with them the year ends and the random draws, run as in the game.
TEST_F(SimTest, ASimulatedMissionMakesTheCampaignInTheGamesOrder) {
    ASSERT_TRUE(EnterGameMap(0));
    const std::vector<std::string> game = CampaignObjects();
    EXPECT_GE(game.size(), 10u);
    ASSERT_TRUE(MissionRunner::EnterMission(0));
    EXPECT_EQ(CampaignObjects(), game);
}

// A simulated mission holds the campaign and no screen: nothing is shown, nothing is drawn,
// and the bot's commands still raise armies.
TEST_F(SimTest, ASimulatedMissionBuildsNoScreen) {
    ASSERT_TRUE(MissionRunner::EnterMission(0));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameMap");
    EXPECT_EQ(dynamic_cast<CampaignScreenView*>(&CampaignView::Current()), nullptr);
    EXPECT_EQ(ShowRegionHint::instance, nullptr);
    EXPECT_EQ(engine::GameObject::Find("EndYearButton"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("LoadingScreen"), nullptr);
    for (const auto& r : RegionController::controller->regions) EXPECT_EQ(r->image, nullptr) << r->regionName;
    sim::BotPlayer().RaiseAndMarch();
    int raised = 0;
    for (const JournalEntry& e : Journal::Current().entries) raised += e.kind == CommandKind::RaiseArmy && e.done;
    EXPECT_GT(raised, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The plain tests below share this fixture but have no parameter, so they name their level
// themselves and must not call GetParam.
class MissionRuns : public SimTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(MissionRuns, ASeededMissionPlaysToItsEndAndReplaysTheSame) {
    const int32_t level = GetParam();
    const sim::RunOptions options{level, 3, 11, 0};
    const std::vector<sim::RunResult> first = MissionRunner::Play(options);
    ASSERT_EQ(first.size(), 3u);
    for (const sim::RunResult& r : first) {
        EXPECT_NE(r.outcome, Outcome::Unfinished) << "run " << r.run;
        EXPECT_GE(r.years, 1);
        EXPECT_LE(r.years, MissionAt(level).yearsLimit) << "a mission ends by its year limit";
        EXPECT_EQ(r.seed, sim::RunSeed(11, r.run));
    }
    // A won run advances the player's progress in the game; between runs it must not.
    EXPECT_EQ(PlayerDataSO::Shared().lastLevel(), 0);

    const std::vector<sim::RunResult> again = MissionRunner::Play(options);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].outcome, first[i].outcome) << "run " << i;
        EXPECT_EQ(again[i].years, first[i].years) << "run " << i;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, MissionRuns, ::testing::Values(0, 1, 2));

TEST_F(MissionRuns, AYearCapLeavesTheRunUnfinished) {
    // Mission 1 asks the realm to hold out for 12 years, so two years cannot win it.
    const auto results = MissionRunner::Play({1, 1, 5, 2});
    ASSERT_EQ(results.size(), 1u);
    // The cap ends the run after exactly two years, and a run stopped that way counts as neither
    // won nor lost.
    EXPECT_EQ(results[0].years, 2);
    EXPECT_EQ(results[0].outcome, Outcome::Unfinished);
}

TEST_F(MissionRuns, TheBotSavesTowardCollectTargets) {
    // Mission 0 asks for 4000 gold and 1500 wood at once; a bot that spends every year never
    // gets there.
    const sim::Summary s = MissionRunner::Summarize(MissionRunner::Play({0, 20, 1, 0}));
    // Twenty runs with seeds from 1 on, of which at most two may go without a win.
    EXPECT_GE(s.won, 18);
    // The mean alone could hide a few slow runs; together with the win count it shows that saving
    // works for most seeds and not just at the last moment.
    EXPECT_LT(s.meanYears, MissionAt(0).yearsLimit * 0.75) << "saving wins well before the year limit";
}

// Tables of neighbouring seeds are independent samples: no run seed is shared between the
// blocks, nor repeated within one.
TEST(RunSeeds, BlocksOfNeighbouringSeedsShareNoRun) {
    std::set<uint64_t> seen;
    for (uint64_t block : {0ull, 1ull, 2ull, 3ull, 101ull})
        for (int32_t run = 0; run < 100; ++run) EXPECT_TRUE(seen.insert(sim::RunSeed(block, run)).second) << block << " " << run;
    EXPECT_EQ(sim::RunSeed(7, 3), sim::RunSeed(7, 3));
}

TEST(MissionSummary, CountsOutcomesAndYears) {
    // Each row is the run, its seed, its outcome and its years.
    const sim::Summary s = MissionRunner::Summarize(
        {{0, 1, Outcome::Won, 6}, {1, 2, Outcome::Lost, 15}, {2, 3, Outcome::Won, 9}, {3, 4, Outcome::Unfinished, 2}});
    EXPECT_EQ(s.runs, 4);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.unfinished, 1);
    // The unfinished run stays in the divisor: 2 won of 4 gives 0.5, not 2 of 3.
    EXPECT_DOUBLE_EQ(s.winRate, 0.5);
    // The years of all four runs count, whatever their outcome: 6 + 15 + 9 + 2 = 32, and 32 / 4 =
    // 8. The minimum below comes from the unfinished run and the maximum from the lost one.
    EXPECT_DOUBLE_EQ(s.meanYears, 8.0);
    EXPECT_EQ(s.minYears, 2);
    EXPECT_EQ(s.maxYears, 15);
}

}  // namespace
}  // namespace sim_test
