// The map generator: the shipped maps are exactly what their seeds give, and every map it
// makes is sound (tiling, stand points, links, names).

#include <gtest/gtest.h>

#include <fstream>
#include <set>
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

mapgen::Vec CentreOf(const MapRegion& r) { return mapgen::Centroid(mapgen::ToPolygon(r.polygon)); }

TEST(MapGenerator, HomesRidgeAndHeartlandShapeTheMap) {
    // Homes: each realm starts in the region nearest its point.
    mapgen::MapPlan homes{"homes.json", "Homes", 16, 41, false, 0, 1, 1};
    homes.homes = {{{1, 1}, {0, 1}, {0.5f, 0}}};
    const MapTemplate a = mapgen::Generate(homes);
    for (const MapRegion& r : a.regions) {
        const mapgen::Vec c = CentreOf(r);
        if (r.owner == 0) {
            EXPECT_TRUE(c.x > a.width / 2 && c.y > a.height / 2) << r.name;
        } else if (r.owner == 1) {
            EXPECT_TRUE(c.x < a.width / 2 && c.y > a.height / 2) << r.name;
        } else if (r.owner == 2) {
            EXPECT_LT(c.y, a.height / 2) << r.name;
        }
    }

    // A ridge: one link, the pass, joins the north and the south; without it the map falls in
    // two parts of some size.
    mapgen::MapPlan ridge{"ridge.json", "Ridge", 20, 43, false, 0, 1, 1};
    ridge.ridge = true;
    const MapTemplate b = mapgen::Generate(ridge);
    const auto reachedWithout = [&](int32_t from, int32_t to) {
        std::set<int32_t> seen = {from};
        std::vector<int32_t> todo = {from};
        while (!todo.empty()) {
            const int32_t at = todo.back();
            todo.pop_back();
            for (int32_t n : b.regions[static_cast<size_t>(at - 1)].neighbours)
                if (!(at == from && n == to) && seen.insert(n).second) todo.push_back(n);
        }
        return seen.size();
    };
    size_t passes = 0;
    for (const MapRegion& r : b.regions)
        for (int32_t n : r.neighbours) {
            const size_t part = reachedWithout(r.id, n);
            if (part >= b.regions.size() / 4 && part <= b.regions.size() * 3 / 4) ++passes;
        }
    EXPECT_EQ(passes, 2u) << "one pass, seen from either end";

    // A heartland: the regions of the middle ninth are much smaller than those around them.
    mapgen::MapPlan heart{"heart.json", "Heart", 30, 10111, false, 0, 2, 2};
    heart.heartland = 0.45f;
    const MapTemplate c = mapgen::Generate(heart);
    double inner = 0, outer = 0;
    int innerCount = 0, outerCount = 0;
    for (const MapRegion& r : c.regions) {
        const mapgen::Vec p = CentreOf(r);
        const double area = std::abs(mapgen::SignedArea(mapgen::ToPolygon(r.polygon)));
        const bool middle = p.x > c.width / 3 && p.x < c.width * 2 / 3 && p.y > c.height / 3 && p.y < c.height * 2 / 3;
        (middle ? inner : outer) += area;
        ++(middle ? innerCount : outerCount);
    }
    ASSERT_GT(innerCount, 0);
    EXPECT_LT(inner / innerCount, 0.6 * outer / outerCount);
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
