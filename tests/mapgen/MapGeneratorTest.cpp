// The map generator: the shipped maps are exactly what their seeds give, and every map it
// makes is sound (tiling, stand points, links, names).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "balance/AssetsFolder.h"
#include "mapgen/Geometry.h"
#include "mapgen/MapWriter.h"
#include "mapgen/ShippedMaps.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MapGenerator, ShippedMapsAreWhatTheirSeedsGiveByteForByte) {
    for (const mapgen::MapPlan& plan : mapgen::ShippedMapPlans())
        EXPECT_EQ(mapgen::MapText(mapgen::Generate(plan)), Read(AssetsFolder() / "maps" / plan.file))
            << plan.file << ": run realms make-maps";
}

TEST(MapGenerator, MapsAreSoundAndTileTheirFrame) {
    std::vector<mapgen::MapPlan> plans = mapgen::ShippedMapPlans();
    plans.push_back({"extra.json", "Extra", 22, 99, true, 2, 2, 2});  // a seed that ships nowhere
    for (const mapgen::MapPlan& plan : plans) {
        SCOPED_TRACE(plan.file);
        const MapTemplate map = mapgen::Generate(plan);
        EXPECT_EQ(static_cast<int32_t>(map.regions.size()), plan.regions);
        const auto faults = mapgen::GeometryFaults(map);
        EXPECT_TRUE(faults.empty()) << faults.front();
        EXPECT_TRUE(map.Faults().empty()) << map.Faults().front();
        double area = 0;
        int owners[4] = {};
        for (const MapRegion& r : map.regions) {
            area += std::abs(mapgen::SignedArea(mapgen::ToPolygon(r.polygon)));
            ++owners[std::clamp(r.owner, 0, 3)];
        }
        // Without a coast the land fills the frame; with one, the sea takes a share.
        const double frame = static_cast<double>(plan.width) * plan.height;
        if (!plan.coast) EXPECT_NEAR(area, frame, frame * 1e-4);
        else EXPECT_LT(area, frame * 0.95);
        EXPECT_EQ(owners[0], plan.playerRegions);
        EXPECT_GE(owners[1], 1);
        EXPECT_GE(owners[2], 1);
        EXPECT_EQ(static_cast<int32_t>(map.rivers.size()), plan.rivers);
    }
}

TEST(MapGenerator, TheChecksSeeBrokenGeometry) {
    MapTemplate map = mapgen::Generate(mapgen::ShippedMapPlans().front());
    std::swap(map.regions[0].polygon[0], map.regions[0].polygon[1]);  // a bow tie
    map.regions[1].armyPoints[0] = map.regions[1].polygon[0];          // a token on the border
    map.regions[2].name = map.regions[3].name;
    const auto faults = mapgen::GeometryFaults(map);
    const auto has = [&](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("region 1: its outline crosses itself"));
    EXPECT_TRUE(has("region 2: an army token would stick out"));
    EXPECT_TRUE(has("repeats the name"));
}

}  // namespace
