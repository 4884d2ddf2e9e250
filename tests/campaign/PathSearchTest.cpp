// Routes over the neighbour links, and the foreign regions bordering a realm.

#include "campaign/PathSearch.h"
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

// Checks route finding on small hand-made graphs and the listing of foreign regions along a
// border. The tests build regions, link them and compare the ids that come back. No controllers
// are made and no frame is run, since the searches here need only the regions and their neighbour
// lists.
class Paths : public CampaignTest {
protected:
    // Gives an empty list both for a missing path and for an empty one, so tests that must tell
    // the two apart look at the optional itself.
    static std::vector<int> Ids(const std::optional<PathSearch::Path>& path) {
        std::vector<int> ids;
        if (path)
            for (const auto& r : *path) ids.push_back(r->regionId);
        return ids;
    }
    static const std::vector<engine::Ref<Region>> none;
};
const std::vector<engine::Ref<Region>> Paths::none;

TEST_F(Paths, Search) {
    Region* s = MakeRegion(1, 0, 0);
    Region* a = MakeRegion(2, 0, 0);
    Region* b = MakeRegion(3, 0, 0);
    Region* t = MakeRegion(4, 0, 0);
    Link(s, a);
    Link(a, b);
    Link(b, t);
    // A path leaves out the start and includes the goal.
    EXPECT_EQ(Ids(PathSearch::Search(none, s, t)), (std::vector<int>{2, 3, 4})) << "a line";
    EXPECT_EQ(Ids(PathSearch::Search(none, s, a)), (std::vector<int>{2})) << "a neighbour";
    // Three outcomes must be kept apart: a start that is also the goal, like an unreachable goal,
    // gives a path with no steps, while a null end gives no path at all.
    EXPECT_TRUE(PathSearch::Search(none, s, s)->empty());
    EXPECT_FALSE(PathSearch::Search(none, nullptr, s).has_value());
    EXPECT_FALSE(PathSearch::Search(none, s, nullptr).has_value());

    Region* island = MakeRegion(5, 0, 0);
    EXPECT_TRUE(PathSearch::Search(none, s, island)->empty()) << "unreachable";
}

TEST_F(Paths, TheWalkBackTakesTheFirstListedEarlierNeighbour) {
    Region* s = MakeRegion(1, 0, 0);
    Region* a = MakeRegion(2, 0, 0);
    Region* b = MakeRegion(3, 0, 0);
    Region* t = MakeRegion(4, 0, 0);
    // The lists are written out by hand because their order decides the result. Both routes have
    // two steps; the walk back from the goal takes region 3, which the goal lists first, although
    // the start lists region 2 first.
    s->neigborRegions = {a, b};
    a->neigborRegions = {s, t};
    b->neigborRegions = {s, t};
    t->neigborRegions = {b, a};
    EXPECT_EQ(Ids(PathSearch::Search(none, s, t)), (std::vector<int>{3, 4}));
}

TEST_F(Paths, AOneWayLinkGivesTheEmptyPath) {
    Region* s = MakeRegion(1, 0, 0);
    Region* t = MakeRegion(2, 0, 0);
    // The goal is reached going forward, but its own list is empty, so the walk back finds no
    // step.
    s->neigborRegions = {t};  // t does not lead back
    EXPECT_TRUE(PathSearch::Search(none, s, t)->empty());
}

TEST_F(Paths, ForeignNeighboursAreListedOnceInOrderOfDiscovery) {
    Region* m1 = MakeRegion(1, 1, 0);
    Region* m2 = MakeRegion(2, 1, 0);
    Region* shared = MakeRegion(3, 0, 0);
    Region* third = MakeRegion(4, 2, 0);
    Region* neutral = MakeRegion(5, 3, 0);
    Link(m1, m2);
    Link(m1, shared);
    Link(m2, shared);
    Link(m2, third);
    Link(m2, neutral);
    // Region 1 contributes 3, and region 2 then adds 4 and 5. Region 3 borders both but is listed
    // once, the two searching regions are left out, and neutral land counts as foreign.
    const auto found = PathSearch::FindNeigborsEnemyRegion({m1, m2});
    EXPECT_EQ(Ids(found), (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace campaign_test
