// Whole missions of the shipped balance played headless, in a campaign scene built by hand,
// by the simulation's bot (which taps what a player taps: upgrades, armies, marches, the end of
// the year). Every year the owner lists must agree with the owners, and every mission must end
// by its year limit.

#include "balance/BalanceAssets.h"
#include "campaign/ArmiesManager.h"
#include "campaign/MapTemplate.h"
#include "ui/campaign_screen/RegionAction.h"
#include "campaign/UpdateController.h"
#include "campaign/UpdateSelectCanvas.h"
#include "campaign/events/Event_BadHarvest.h"
#include "campaign/events/Event_FireInTheCapital.h"
#include "campaign/events/Event_ForestFire.h"
#include "campaign/events/Event_FoundTreasure.h"
#include "campaign/events/Event_HidhFertility.h"
#include "campaign/events/Event_MineColapse.h"
#include "campaign/events/Event_Plague.h"
#include "campaign/events/Event_Thief.h"
#include "campaign/events/Event_WanderingArtists.h"
#include "campaign/events/Event_WarehouseFire.h"
#include "progression/cards/CardManager.h"
#include "sim/BotPlayer.h"
#include "tests/campaign/CampaignFixture.h"
#include "campaign/MapList.h"

namespace campaign_test {
namespace {

// Plays one level with one random seed per case, from an assembled scene to a decided mission.
// BuildScene creates the components and broadcasts the configuration, after which the test
// alternates a year of the bot with a check of the owner lists. The mission's own events raise the
// won and lost counters, and these end the loop. The seed has to be set before the scene is built,
// and the scene has to exist before the first year is played.
class Headless : public CampaignTest, public ::testing::WithParamInterface<std::tuple<int, uint64_t>> {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Loaded after the base setup, so the shipped figures are in place by the time BuildScene
        // reads them.
        BalanceAssets::ReloadShipped();
    }

    // The order matters: the level is chosen first, then the components are created, and the
    // configuration is broadcast only when they are all there to receive it.
    void BuildScene(int level) {
        ActiveMissionData::levelId = level;
        Make<BalanceManager>("BalanceManager");
        auto* list = Make<MapList>("MapList");
        // Prefabs are added in the order of the loaded templates, so a position in this list
        // matches the map index that the mission's configuration refers to.
        for (const MapTemplate& m : MapTemplate::LoadShipped()) list->maps.push_back(m.Prefab());
        MakeCore();
        controller->content = engine::GameObject::Create("Map");
        Make<MissionController>("MissionController");
        Make<EventManager>("EventManager");
        Make<Event_BadHarvest>("Event_BadHarvest", 1);
        Make<Event_FireInTheCapital>("Event_FireInTheCapital", 2);
        Make<Event_ForestFire>("Event_ForestFire", 3);
        Make<Event_FoundTreasure>("Event_FoundTreasure", 4);
        Make<Event_HidhFertility>("Event_HidhFertility", 5);
        Make<Event_MineColapse>("Event_MineColapse", 6);
        Make<Event_Plague>("Event_Plague", 7);
        Make<Event_Thief>("Event_Thief", 8);
        Make<Event_WanderingArtists>("Event_WanderingArtists", 9);
        Make<Event_WarehouseFire>("Event_WarehouseFire", 10);
        // Rivals are numbered from 1 without a gap, because counting them stops at the first
        // missing number.
        MakeAi(1);
        MakeAi(2);
        Make<CardManager>("CardManager");
        Make<ArmiesManager>("ArmiesManager");
        Make<RegionAction>("RegionAction");
        Make<UpdateController>("UpdateController");
        auto* upgrades = Make<UpdateSelectCanvas>("Upgrades");
        upgrades->resetLoad = false;
        upgrades->goldContent = engine::GameObject::Create("GoldContent");
        upgrades->woodContent = engine::GameObject::Create("WoodContent");
        upgrades->ironContent = engine::GameObject::Create("IronContent");
        upgrades->foodContent = engine::GameObject::Create("FoodContent");
        // Subscribed before the broadcast and the first frame, so a mission decided early would
        // still be counted.
        MissionController::E_MissionSuccess.Add(this, [this] { ++won; });
        MissionController::E_MissionFailed.Add(this, [this] { ++lost; });
        BalanceManager::UpdateConfigInvoke();
        Frame();  // the map's regions register, the screens start
    }

    // One year of the bot: the taps a player would make, then the frame that follows.
    void PlayYear() {
        bot.PlayYear();
        Frame();
    }

    // A player's region must be in the player's list exactly once, and any other region not at
    // all. For the rivals, the check is that a region is absent from the list of one who does not
    // own it.
    void CheckOwnerLists() {
        // Looked up anew on each call, and an entry may be null when there is no such rival, hence
        // the test before its list is read. Rival id sits at index id - 1.
        AiController* rivals[] = {RegionController::GetAiController(1), RegionController::GetAiController(2)};
        for (const auto& r : controller->regions) {
            ASSERT_TRUE(r);
            EXPECT_EQ(Count(GameData::regions, r.get()), r->ownerId() == 0 ? 1u : 0u) << r->regionName;
            for (int id = 1; id <= 2; ++id) {
                if (rivals[id - 1] && r->ownerId() != id) {
                    EXPECT_EQ(Count(rivals[id - 1]->regions, r.get()), 0u);
                }
            }
            EXPECT_GE(r->regionPopulation, 0);
        }
        EXPECT_GE(GameData::Food(), 0);
    }

    sim::BotPlayer bot;
    int won = 0, lost = 0;
};

TEST_P(Headless, AMissionPlaysToItsEnd) {
    const auto [level, seed] = GetParam();
    // Seeded before BuildScene, so random draws made while the scene starts up repeat along with
    // those of the play itself.
    engine::Random::InitState(seed);
    BuildScene(level);
    const Mission& mission = MissionListSO::Shared().mission.at(static_cast<size_t>(level));
    // Follows the mission to its map configuration, from there to a map index, and from that to
    // the template. Equal region counts show that this map was placed, and placed once.
    ASSERT_EQ(controller->regions.size(), MapTemplate::LoadShipped()[static_cast<size_t>(
                                              MapConfigSO::Shared().mapConfig[static_cast<size_t>(mission.mapConfigId)].mapIndex)]
                                              .regions.size());
    EXPECT_FALSE(GameData::regions.empty());
    EXPECT_EQ(GameData::Gold(), mission.baseResources.gold);

    // The limit year itself is still played. With a limit of 10 the loop runs once more in year
    // 10, and the year end that moves the calendar to 11 must decide the mission. The year
    // condition also keeps an undecided mission from looping forever.
    while (won + lost == 0 && GameData::currenYear() <= mission.yearsLimit) {
        PlayYear();
        CheckOwnerLists();
        // A fatal assertion inside CheckOwnerLists returns from that helper alone, so the test has
        // to stop itself here.
        if (HasFailure()) return;
    }
    EXPECT_GT(won + lost, 0) << "the mission ends by its year limit";
    // Leaving out the first letter lets one search match both "Error" and "error".
    for (const auto& l : logLines) EXPECT_EQ(l.text.find("rror"), std::string::npos) << l.text;
}

// Three levels with two seeds each give six runs.
INSTANTIATE_TEST_SUITE_P(ShippedMissions, Headless,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(uint64_t{1}, uint64_t{2024})));

}  // namespace
}  // namespace campaign_test
