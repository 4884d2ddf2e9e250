// The lesson's own mission: its records read, name the lesson's map with every region set, and
// are what the balance manager answers while the lesson's scene lives, and no longer after.

#include <set>

#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/MapTemplate.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTest.h"
#include "tutorial/TutorialBalance.h"

namespace {

using engine::GameObject;

class TutorialMission : public test::GameTest {};

// Follows the records the way the game has to: the mission names a map config, the config names a
// map template, and its region list must cover that template. The assertions guard each index
// before it is used.
TEST_F(TutorialMission, TheShippedRecordsSetEveryRegionOfTheLessonMap) {
    TutorialBalance balance;
    ASSERT_TRUE(balance.Load(TutorialBalance::ShippedFolder()));
    ASSERT_EQ(balance.missions.mission.size(), 1u);
    const Mission& mission = balance.missions.mission[0];
    EXPECT_TRUE(mission.aiConfigsIndex.empty()) << "the rivals stand idle";
    ASSERT_EQ(mission.mapConfigId, 0);
    ASSERT_EQ(balance.maps.mapConfig.size(), 1u);

    const auto maps = MapTemplate::LoadShipped();
    const int32_t index = balance.maps.mapConfig[0].mapIndex;
    ASSERT_GE(index, 0);
    ASSERT_LT(static_cast<size_t>(index), maps.size());
    const MapTemplate& map = maps[static_cast<size_t>(index)];
    EXPECT_EQ(map.name, "First Fields");

    std::set<int32_t> ids, owners;
    for (const auto& r : balance.maps.mapConfig[0].regionConfig) {
        // A set counts a repeated id once, so a region listed twice cannot make up for one left
        // out when the sizes are compared.
        ids.insert(r.regionId);
        owners.insert(r.ownerId);
    }
    EXPECT_EQ(ids.size(), map.regions.size());
    EXPECT_EQ(owners, (std::set<int32_t>{0, 1, 2, 3})) << "home, a region to buy, one to take, free land";
}

TEST_F(TutorialMission, TheBalanceManagerReadsTheLessonWhileItLasts) {
    GameObject::Create("BalanceManager")->AddComponent<BalanceManager>();
    // A value other than 0, so that the check below shows the lesson's component resetting it.
    ActiveMissionData::levelId = 7;
    GameObject* scene = GameObject::Create("TutorialBalance");
    // The manager must exist by now, since its lists are what gets replaced. No step runs before
    // the checks, so the switch happens as the component is added.
    scene->AddComponent<TutorialBalance>();
    EXPECT_EQ(ActiveMissionData::levelId, 0);
    ASSERT_NE(BalanceManager::GetMissionConfig(), nullptr);
    EXPECT_EQ(BalanceManager::GetMissionConfig()->yearsLimit, 20);
    EXPECT_EQ(BalanceManager::GetMapIndex(), 7);

    GameObject::DestroyImmediate(scene);
    // Compares addresses, not contents: the manager must point at the shared lists again as soon
    // as the scene object is destroyed.
    EXPECT_EQ(BalanceManager::instance->MissionList, &MissionListSO::Shared());
    EXPECT_EQ(BalanceManager::instance->MapConfig, &MapConfigSO::Shared());
}

}  // namespace
