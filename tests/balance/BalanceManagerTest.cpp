// Lookups of the current mission's balance, with their defaults outside the lists, and the
// reset of the mission state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/GameData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

// Checks the static lookups of BalanceManager against small lists built by hand, with some
// references that deliberately lead nowhere. SetUp creates the manager and hands it the lists; the
// lookups then go through the current instance and the shared ActiveMissionData::levelId, which a
// test changes to move to another mission. The last tests cover reading without an instance, the
// reset of GameData, and the order of the two configuration events.
class Manager : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        manager = engine::GameObject::Create("BalanceManager")->AddComponent<BalanceManager>();
        manager->MissionList = &missions;
        manager->AiConfig = &ai;
        manager->MapConfig = &maps;
        manager->EventConfig = &events;
        manager->UpgradeConfig = &upgrades;
        Mission m;
        // A position in the map list, not a map index: record 1 there has map index 5.
        m.mapConfigId = 1;
        // Rival 0 uses AI record 1, with waitTime 4. Rival 1 names record 9, which does not exist
        // among the two.
        m.aiConfigsIndex = {1, 9};
        m.baseResources = {1, 2, 3, 4};
        missions.mission = {m, Mission{}};
        // Past the end of the two map records, for the missing-map case.
        missions.mission[1].mapConfigId = 7;
        maps.mapConfig = {{3, {}}, {5, {{1, 2, 300}}}};
        ai.aiConfigs = {AiConfig{}, AiConfig{}};
        ai.aiConfigs[1].waitTime = 4;
    }
    BalanceManager* manager = nullptr;
    MissionListSO missions;
    AiConfigSO ai;
    MapConfigSO maps;
    EventsConfigSO events;
    UpgradeConfigSO upgrades;
};

TEST_F(Manager, TheCurrentMissionAndItsMap) {
    EXPECT_EQ(BalanceManager::GetMissionConfig(), &missions.mission[0]);
    EXPECT_EQ(BalanceManager::GetMapIndex(), 5);
    ASSERT_NE(BalanceManager::GetRegionsConfig(), nullptr);
    EXPECT_EQ(BalanceManager::GetRegionsConfig()->at(0).population, 300);
    EXPECT_EQ(BalanceManager::GetBaseResourcesConfig().food, 4);

    ActiveMissionData::levelId = 1;  // its map record is missing
    EXPECT_EQ(BalanceManager::GetMapIndex(), -1);
    EXPECT_EQ(BalanceManager::GetRegionsConfig(), nullptr);

    ActiveMissionData::levelId = 2;  // the number of missions
    EXPECT_EQ(BalanceManager::GetMissionConfig(), nullptr);
    EXPECT_EQ(BalanceManager::GetRegionsConfig(), nullptr);
    EXPECT_EQ(BalanceManager::GetMapIndex(), -1);
    EXPECT_EQ(BalanceManager::GetBaseProductionConfig().gold, 0);
}

// The argument is a position in the map list: 0 gives that record's map index, 3, while -1 and 2,
// the size of the list, give -1.
TEST_F(Manager, MapIndexByMapRecord) {
    EXPECT_EQ(BalanceManager::GetMapIndex(-1), -1);
    EXPECT_EQ(BalanceManager::GetMapIndex(2), -1);
    EXPECT_EQ(BalanceManager::GetMapIndex(0), 3);
}

TEST_F(Manager, RivalSettingsOrTheMissingRecord) {
    EXPECT_EQ(BalanceManager::GetAiConfig(0).waitTime, 4);
    for (int id : {-1, 1, 2}) {  // outside the mission's list, or naming no record
        const AiConfig c = BalanceManager::GetAiConfig(id);
        // A maxArmies of -1 marks the missing record; an ordinary default record has 0.
        EXPECT_EQ(c.maxArmies, -1) << id;
        EXPECT_EQ(c.waitTime, 0);
        EXPECT_EQ(c.goldGrowRate, 0);
        EXPECT_TRUE(c.armiesParam.empty());
    }
}

TEST_F(Manager, EventRecordsAreFoundByIdAndReportedActive) {
    // Both records have id 4, so the first must win. It is stored as inactive, yet the lookup
    // returns it as active without changing the list.
    events.events = {{false, 4, 0.1f, 0, "first", 1}, {true, 4, 0.2f, 0, "second", 2}};
    const EventConfig found = BalanceManager::GetEventConfig(4);
    EXPECT_TRUE(found.isActive);
    EXPECT_EQ(found.text, "first");
    EXPECT_FALSE(events.events[0].isActive) << "a copy";
    for (int id : {-1, 5}) {
        const EventConfig none = BalanceManager::GetEventConfig(id);
        EXPECT_FALSE(none.isActive);
        EXPECT_EQ(none.eventId, 0);
        EXPECT_TRUE(none.text.empty());
    }
}

TEST_F(Manager, WithoutAnInstanceTheSharedAssetsAreRead) {
    engine::GameObject::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(BalanceManager::instance, nullptr);
    // Compares addresses, so equal contents in another list would not pass.
    EXPECT_EQ(&BalanceManager::GetUpgrades(), &UpgradeConfigSO::Shared().upgrades);
}

// Starts from values unlike the fresh ones. The year and the wood rate go back to 1, not 0.
TEST_F(Manager, ClearGameDataStartsAFreshMission) {
    GameData::currenYear(9);
    GameData::Gold(-5);
    GameData::Food(7);
    GameData::woodRate = 2;
    GameData::ironFactory = {Factory(EFactoryType::IRON, 1)};
    BalanceManager::ClearGameData();
    EXPECT_EQ(GameData::currenYear(), 1);
    EXPECT_EQ(GameData::Gold(), 0);
    EXPECT_EQ(GameData::Food(), 0);
    EXPECT_EQ(GameData::woodRate, 1);
    EXPECT_TRUE(GameData::ironFactory.empty());
}

TEST_F(Manager, ConfigurationComesBeforeTheBoosts) {
    std::vector<std::string> order;
    // Registered in the reverse of the expected order, so the result comes from UpdateConfigInvoke
    // and not from the order of registration.
    BalanceManager::E_BoostActivation.Add(manager, [&] { order.push_back("boosts"); });
    BalanceManager::E_UpdateConfig.Add(manager, [&] { order.push_back("config"); });
    BalanceManager::UpdateConfigInvoke();
    EXPECT_EQ(order, (std::vector<std::string>{"config", "boosts"}));
}

}  // namespace
