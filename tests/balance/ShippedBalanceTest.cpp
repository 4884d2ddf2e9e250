// The balance and the maps as shipped: every file reads, the missions' references land inside
// the lists, and the maps are sound.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "balance/AiConfigSO.h"
#include "balance/ArmiesConfigSO.h"
#include "balance/AssetsFolder.h"
#include "balance/BalanceAssets.h"
#include "balance/BoostConfigSO.h"
#include "balance/CardConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "campaign/MapTemplate.h"
#include "engine/core/Debug.h"

namespace {

class Shipped : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
        BalanceAssets::ReloadShipped();
        maps = MapTemplate::LoadShipped();
    }
    void TearDown() override { engine::Debug::E_LogMessage.Remove(this); }
    std::vector<std::string> errors;
    std::vector<MapTemplate> maps;
};

TEST_F(Shipped, EveryFileReads) {
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(MissionListSO::Shared().mission.size(), 3u);
    EXPECT_FALSE(AiConfigSO::Shared().aiConfigs.empty());
    EXPECT_FALSE(UpgradeConfigSO::Shared().upgrades.empty());
    EXPECT_FALSE(ArmiesConfigSO::Shared().armiesConfigs.empty());
    EXPECT_FALSE(CardConfigSO::Shared().cardConfig.empty());
    EXPECT_FALSE(ChestConfigSO::Shared().chestConfigs.empty());
    EXPECT_GT(BoostConfigSO::Shared().maxActiveBoost, 0);
    EXPECT_EQ(EventsConfigSO::Shared().events.size(), 10u);
}

TEST_F(Shipped, MapsAreSound) {
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].regions.size(), 8u);
    EXPECT_EQ(maps[1].regions.size(), 16u);
    for (const MapTemplate& m : maps) {
        const auto faults = m.Faults();
        EXPECT_TRUE(faults.empty()) << m.name << ": " << faults.front();
    }
}

TEST_F(Shipped, MissionsReferToWhatExists) {
    const auto& mapConfigs = MapConfigSO::Shared().mapConfig;
    std::set<int> kinds;
    for (size_t level = 0; level < MissionListSO::Shared().mission.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Mission& m = MissionListSO::Shared().mission[level];
        ASSERT_LT(static_cast<size_t>(m.mapConfigId), mapConfigs.size());
        const MapConfig& mc = mapConfigs[static_cast<size_t>(m.mapConfigId)];
        ASSERT_LT(static_cast<size_t>(mc.mapIndex), maps.size());
        std::set<int> ids;
        for (const MapRegion& r : maps[static_cast<size_t>(mc.mapIndex)].regions) ids.insert(r.id);
        for (const RegionConfig& rc : mc.regionConfig) EXPECT_TRUE(ids.count(rc.regionId)) << rc.regionId;
        for (int ai : m.aiConfigsIndex) EXPECT_LT(static_cast<size_t>(ai), AiConfigSO::Shared().aiConfigs.size());
        EXPECT_FALSE(m.missions.empty());
        for (const MissionTarget& t : m.missions) kinds.insert(static_cast<int>(t.types));
    }
    EXPECT_GE(kinds.size(), 3u) << "the missions use different target kinds";
}

TEST_F(Shipped, TheAssetsFolderFollowsTheEnvironment) {
    EXPECT_TRUE(std::filesystem::is_directory(AssetsFolder() / "balance"));
    EXPECT_EQ(BalanceAssets::ShippedFile("AiConfigSO").filename(), "AiConfigSO.json");
}

}  // namespace
