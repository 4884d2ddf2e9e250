// The balance and the maps as shipped: every file reads, the missions' references land inside
// the lists, and the maps are sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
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
#include "campaign/ArmiesType.h"
#include "campaign/MapTemplate.h"
#include "engine/core/Debug.h"
#include "tests/support/GameTest.h"

namespace {

// Loads the real balance files and map templates and checks them as data, so a bad edit to a
// shipped file fails here. SetUp fills the Shared() assets and `maps`, and the tests then follow
// the indices from a mission to its map config, from there to the map template, and from the
// mission to its rivals' tiers. Beyond valid references, the tests hold the campaign to minimum
// counts of distinct starts, maps and home positions.
class Shipped : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Attached before the files are read, or errors from the load itself would be missed.
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
        BalanceAssets::ReloadShipped();
        maps = MapTemplate::LoadShipped();
    }
    std::vector<std::string> errors;
    std::vector<MapTemplate> maps;
};

TEST_F(Shipped, EveryFileReads) {
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GE(MissionListSO::Shared().mission.size(), 30u) << "two segments of the mission map at least";
    EXPECT_FALSE(AiConfigSO::Shared().aiConfigs.empty());
    // Exact counts from here on are deliberate pins: adding or removing such a record means
    // changing the number too, while the mission list may grow freely above 30.
    EXPECT_EQ(UpgradeConfigSO::Shared().upgrades.size(), 4u) << "one page per resource";
    EXPECT_EQ(ArmiesConfigSO::Shared().armiesConfigs.size(), 8u) << "every army kind has its price";
    EXPECT_EQ(CardConfigSO::Shared().cardConfig.size(), 8u);
    EXPECT_EQ(ChestConfigSO::Shared().chestConfigs.size(), 5u);
    EXPECT_EQ(BoostConfigSO::Shared().boosts.size(), 12u);
    EXPECT_GT(BoostConfigSO::Shared().maxActiveBoost, 0);
    EXPECT_EQ(EventsConfigSO::Shared().events.size(), 10u);
    for (const EventConfig& e : EventsConfigSO::Shared().events) EXPECT_FALSE(e.text.empty()) << e.eventId;
}

TEST_F(Shipped, MapsAreSound) {
    // An assert, because front() below needs at least one map.
    ASSERT_GE(maps.size(), 6u);
    EXPECT_LE(maps.front().regions.size(), 8u) << "the first missions play on a small map";
    size_t largest = 0;
    for (const MapTemplate& m : maps) largest = std::max(largest, m.regions.size());
    EXPECT_GE(largest, 36u);
    for (const MapTemplate& m : maps) {
        const auto faults = m.Faults();
        EXPECT_TRUE(faults.empty()) << m.name << ": " << faults.front();
    }
}

TEST_F(Shipped, MissionsReferToWhatExists) {
    const auto& mapConfigs = MapConfigSO::Shared().mapConfig;
    std::map<int, int> kinds, alone;
    std::set<int> mapsUsed;
    for (size_t level = 0; level < MissionListSO::Shared().mission.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Mission& m = MissionListSO::Shared().mission[level];
        // The cast turns a negative index into a huge one, so this single comparison covers both
        // ends of the range. It has to stop the test, since the next line indexes with it.
        ASSERT_LT(static_cast<size_t>(m.mapConfigId), mapConfigs.size());
        const MapConfig& mc = mapConfigs[static_cast<size_t>(m.mapConfigId)];
        ASSERT_LT(static_cast<size_t>(mc.mapIndex), maps.size());
        // Region settings name a region by its id, not by its position in the template, so the ids
        // are collected first.
        std::set<int> ids;
        for (const MapRegion& r : maps[static_cast<size_t>(mc.mapIndex)].regions) ids.insert(r.id);
        for (const RegionConfig& rc : mc.regionConfig) EXPECT_TRUE(ids.count(rc.regionId)) << rc.regionId;
        for (int ai : m.aiConfigsIndex) EXPECT_LT(static_cast<size_t>(ai), AiConfigSO::Shared().aiConfigs.size());
        EXPECT_GE(m.aiConfigsIndex.size(), 1u);
        EXPECT_LE(m.aiConfigsIndex.size(), 2u);
        // insert().second is true only the first time a map turns up. Missions on maps 0, 0, 1
        // must therefore carry true, false, true; two map configs on the same map count as one
        // map. This depends on walking the levels in order.
        EXPECT_EQ(m.isNewMap, mapsUsed.insert(mc.mapIndex).second) << "the badge marks a map's first mission";
        EXPECT_GT(m.gems, 0);
        EXPECT_FALSE(m.missions.empty());
        for (const MissionTarget& t : m.missions) ++kinds[static_cast<int>(t.types)];
        if (m.missions.size() == 1) ++alone[static_cast<int>(m.missions.front().types)];
    }
    // Goes through eleven kinds, 100 to 1100. A kind no mission uses is created by operator[] with
    // 0 and fails the check.
    for (int kind = 100; kind <= 1100; kind += 100) {
        EXPECT_GE(kinds[kind], 2) << "target kind " << kind;
        EXPECT_GE(alone[kind], 1) << "target kind " << kind << " is never a mission's only target";
    }
}

// The campaign is thirty missions that differ: their starts, their maps, where the realms
// start on those maps, and the rivals' armies.
TEST_F(Shipped, TheMissionsDiffer) {
    const auto& mapConfigs = MapConfigSO::Shared().mapConfig;
    // A start is a map with its region settings; the rivals' tiers are left aside.
    std::set<std::pair<int, std::vector<std::array<int, 3>>>> starts;
    std::set<int> campaignMaps;
    std::set<int> fielded;
    for (const Mission& m : MissionListSO::Shared().mission) {
        ASSERT_LT(static_cast<size_t>(m.mapConfigId), mapConfigs.size());
        const MapConfig& mc = mapConfigs[static_cast<size_t>(m.mapConfigId)];
        std::vector<std::array<int, 3>> regions;
        for (const RegionConfig& rc : mc.regionConfig) regions.push_back({rc.regionId, rc.ownerId, rc.population});
        // Sorted so that the order in which a config lists its regions does not make two equal
        // starts look different.
        std::sort(regions.begin(), regions.end());
        starts.insert({mc.mapIndex, regions});
        campaignMaps.insert(mc.mapIndex);
        for (int tier : m.aiConfigsIndex) {
            ASSERT_LT(static_cast<size_t>(tier), AiConfigSO::Shared().aiConfigs.size());
            for (const ArmiesParam& kind : AiConfigSO::Shared().aiConfigs[static_cast<size_t>(tier)].armiesParam)
                fielded.insert(static_cast<int>(kind.armiesType));
        }
    }
    EXPECT_GE(starts.size(), 30u) << "distinct starts";
    EXPECT_GE(campaignMaps.size(), 10u) << "campaign maps";
    // Takes each number between the two kinds, so the enumeration's values have to stay without
    // gaps here.
    for (int kind = static_cast<int>(ArmiesType::VILLAGER); kind <= static_cast<int>(ArmiesType::ARCHMAGE); ++kind)
        EXPECT_TRUE(fielded.count(kind)) << "army kind " << kind << " is fielded by no rival";

    // Where each realm starts on a campaign map, as a cell of a three by three grid over it.
    std::set<std::array<int, 3>> layouts;
    std::set<int> playerHomes;
    for (int index : campaignMaps) {
        ASSERT_LT(static_cast<size_t>(index), maps.size());
        const MapTemplate& map = maps[static_cast<size_t>(index)];
        std::array<int, 3> cells{};
        for (int owner = 0; owner < 3; ++owner) {
            double x = 0, y = 0;
            int n = 0;
            for (const MapRegion& r : map.regions) {
                if (r.owner != owner) continue;
                // Adds the mean of the polygon's corners, so a region with many corners weighs no
                // more than a simple one. Dividing by n later gives the centre of the owner's
                // regions.
                for (const MapPoint& p : r.polygon) {
                    x += p[0] / r.polygon.size();
                    y += p[1] / r.polygon.size();
                }
                ++n;
            }
            // Also keeps the divisions by n below from dividing by zero.
            ASSERT_GT(n, 0) << map.name << " has no home for owner " << owner;
            // A centre at 500 on a map 1000 wide gives 1.5, so column 1. One exactly on the far
            // edge gives 3, which the clamp brings back to 2.
            const int col = std::clamp(static_cast<int>(x / n / map.width * 3), 0, 2);
            const int row = std::clamp(static_cast<int>(y / n / map.height * 3), 0, 2);
            // Numbers the cells 0 to 8 row by row: row 2, column 1 is cell 7.
            cells[static_cast<size_t>(owner)] = row * 3 + col;
        }
        // The cells stay in owner order, so two realms trading places count as another layout.
        // Owner 0 is the player.
        layouts.insert(cells);
        playerHomes.insert(cells[0]);
    }
    EXPECT_GE(playerHomes.size(), 3u) << "the player starts in the same few places on every map";
    EXPECT_GE(layouts.size(), 4u) << "the realms start in the same corners on every map";
}

TEST_F(Shipped, TheAssetsFolderFollowsTheEnvironment) {
    EXPECT_TRUE(std::filesystem::is_directory(AssetsFolder() / "balance"));
    EXPECT_EQ(BalanceAssets::ShippedFile("AiConfigSO").filename(), "AiConfigSO.json");
}

}  // namespace
