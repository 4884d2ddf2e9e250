// Random events: joining the pool, the yearly draw, and what each event does.

#include <array>
#include <functional>
#include <memory>

#include "campaign/BaseEvent.h"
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
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

// Event ids as a scene would bind them.
constexpr int32_t kHarvest = 1, kTreasure = 4, kPlague = 7, kThief = 8, kArtists = 9;

// Exercises random events from joining the pool to changing the realm. The set-up builds the core
// controllers and the event manager; event objects made afterwards look up their record by id in
// the shared event balance and enter the manager's pool, so a test must write its records before
// making the objects. The drawing tests then run many years through the manager and compare
// frequencies with the weights. The tests of effects and conditions skip the draw and call the
// event objects directly, reading the results from the static game data and the regions.
class Events : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
        // Made before any event object, because the tests expect an event to be in the pool as
        // soon as it is created, with no frame in between.
        manager = Make<EventManager>("EventManager");
    }
    // Two events in the pool with the given weights; they change nothing when they strike.
    void Pool(float first, float second) {
        // The third field is the weight. The leading false is the stored active flag, which does
        // not keep an event out of the pool: the id finding a record is what counts.
        EventsConfigSO::Shared().events = {{false, kThief, first, 0, "a", 0},
                                           {false, kArtists, second, 0, "b", 1}};
        Make<Event_Thief>("Thief", kThief);
        Make<Event_WanderingArtists>("Artists", kArtists);
    }
    // Activate returns the index of the event that struck, or -1 for a quiet year, so adding 1
    // puts quiet years in element 0. Each year adds 1/years, which makes the shares sum to about
    // 1. The array has room for a pool of two events and no more.
    std::array<double, 3> Shares(int years) {  // none, first, second
        std::array<double, 3> n{};
        for (int i = 0; i < years; ++i) n[static_cast<size_t>(manager->Activate() + 1)] += 1.0 / years;
        return n;
    }
    EventManager* manager = nullptr;
};

// The weights sum to 0.3, so 0.7 is left for years without an event. Over 40000 draws the standard
// deviation of a share is at most about 0.0023, well within the tolerance of 0.01, and the
// fixture's fixed seed keeps the run repeatable.
TEST_F(Events, WeightsUpToOneAreYearlyChances) {
    Pool(0.1f, 0.2f);
    ASSERT_EQ(manager->AvableEvents.size(), 2u) << "a record stored inactive is still an active event";
    const auto shares = Shares(40000);
    EXPECT_NEAR(shares[0], 0.7, 0.01);
    EXPECT_NEAR(shares[1], 0.1, 0.01);
    EXPECT_NEAR(shares[2], 0.2, 0.01);
}

// The sum is 1.5, so the weights are scaled to fill the whole range: 0.5 / 1.5 gives the first
// event one third of the years. The share of quiet years is only bounded, not zero, since a draw
// exactly on a boundary picks nothing.
TEST_F(Events, WeightsAboveOneStrikeEveryYearInProportion) {
    Pool(0.5f, 1.0f);
    const auto shares = Shares(30000);
    EXPECT_LT(shares[0], 0.001);
    EXPECT_NEAR(shares[1], 1.0 / 3, 0.01);
}

TEST_F(Events, PoolMembership) {
    // Two records share id 8, and the first one serves every object with that id.
    EventsConfigSO::Shared().events = {{true, 8, 0.1f, 0.2f, "Thief", 3}, {true, 8, 0.9f, 0.9f, "second record", 0}};
    auto* first = Make<Event_Thief>("Thief", kThief);
    auto* twin = Make<Event_Thief>("Thief 2", kThief);
    auto* unconfigured = Make<Event_Plague>("Plague", kPlague);
    EXPECT_EQ(first->text, "Thief") << "the first record of the id";
    EXPECT_EQ(first->iconId, 3);
    EXPECT_FALSE(unconfigured->isActive);
    EXPECT_EQ(manager->AvableEvents.size(), 2u);
    EXPECT_EQ(manager->GetEventByIndex(1), twin);
    EXPECT_EQ(manager->GetEventByIndex(-1), nullptr);
    EXPECT_EQ(manager->GetEventByIndex(2), nullptr);
    // Both objects carry the first record's weight of 0.1, so the first covers 0 to 0.1 and the
    // twin 0.1 to 0.2. A draw of 0.1 is the edge between them, while 0.15 lies inside the twin's
    // span.
    EXPECT_EQ(manager->IndexByChange(0.1f), -1) << "a draw on a boundary picks nothing";
    EXPECT_EQ(manager->IndexByChange(0.15f), 1);

    // An id that is not in the pool changes nothing, whereas disabling id 8 removes both objects
    // that carry it.
    manager->DisableEvent(99);
    EXPECT_EQ(manager->AvableEvents.size(), 2u);
    manager->DisableEvent(8);
    EXPECT_TRUE(manager->AvableEvents.empty());
    EXPECT_EQ(manager->Activate(), -1) << "an empty pool never strikes";
}

TEST_F(Events, Effects) {
    Region* a = MakeRegion(1, 0, 300);
    Region* b = MakeRegion(2, 0, 700);
    // The regions join the player's realm during this frame; the population cases need both of
    // them there.
    Frame();
    struct Case {
        const char* name;
        std::function<BaseEvent*()> make;
        float v;
        std::array<int, 4> stocks;  // gold, wood, iron, food before
        std::array<int, 4> after;
        std::array<int, 2> people;  // the two regions after
    };
    // The tag carries an event type as a plain value, so one table can hold factories for
    // different classes; the cast gives them all the same return type.
    const auto of = [this](auto tag) {
        return [this] { return static_cast<BaseEvent*>(Make<typename decltype(tag)::type>("Event")); };
    };
    // Fractions are cut toward zero: 1001 gold less a fifth is 800.8 and becomes 800, and -7 iron
    // halved becomes -3. Population losses are a share of the whole realm split evenly between
    // regions: plague at 0.1 takes 100 of 1000 people, 50 from each region, not 30 and 70.
    const Case cases[] = {
        {"thief", of(std::type_identity<Event_Thief>{}), 0.2f, {1001, 0, 0, 0}, {800, 0, 0, 0}, {300, 700}},
        {"forest fire", of(std::type_identity<Event_ForestFire>{}), 1, {0, 50, 0, 0}, {0, -70, 0, 0}, {300, 700}},
        {"mine collapse", of(std::type_identity<Event_MineColapse>{}), 1, {0, 0, 10, 0}, {0, 0, -20, 0}, {300, 700}},
        {"plague", of(std::type_identity<Event_Plague>{}), 0.1f, {0, 0, 0, 0}, {0, 0, 0, 0}, {250, 650}},
        {"fire in the capital", of(std::type_identity<Event_FireInTheCapital>{}), 0.5f, {101, 51, -7, 9}, {50, 25, -3, 4}, {50, 450}},
        {"warehouse fire", of(std::type_identity<Event_WarehouseFire>{}), 0.5f, {101, 51, -7, 9}, {50, 25, -3, 4}, {300, 700}},
        {"bad harvest", of(std::type_identity<Event_BadHarvest>{}), 0.3f, {0, 0, 0, 100}, {0, 0, 0, 70}, {300, 700}},
        {"high fertility", of(std::type_identity<Event_HidhFertility>{}), 0.25f, {0, 0, 0, 100}, {0, 0, 0, 125}, {300, 700}},
        {"treasure", of(std::type_identity<Event_FoundTreasure>{}), 0.2f, {1000, 0, 0, 0}, {1200, 0, 0, 0}, {300, 700}},
        {"artists", of(std::type_identity<Event_WanderingArtists>{}), 0.1f, {1000, 0, 0, 0}, {1100, 0, 0, 0}, {300, 700}},
    };
    // Forest fire and mine collapse take a multiple of yearly production, not of the stock, and
    // may push it below zero: 50 wood - 1 * 120 = -70, and 10 iron - 1 * 30 = -20.
    GameData::woodFactory = {Factory(EFactoryType::WOOD, 120)};
    GameData::ironFactory = {Factory(EFactoryType::IRON, 30)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Populations and stocks are shared by all the cases, so each one sets them again before
        // its event strikes.
        a->regionPopulation = 300;
        b->regionPopulation = 700;
        GameData::Gold(c.stocks[0]);
        GameData::Wood(c.stocks[1]);
        GameData::Iron(c.stocks[2]);
        GameData::Food(c.stocks[3]);
        BaseEvent* ev = c.make();
        // No records exist in this test, so the strength is set by hand after creation.
        ev->value = c.v;
        ev->ActivateEvent();
        EXPECT_EQ((std::array<int, 4>{GameData::Gold(), GameData::Wood(), GameData::Iron(), GameData::Food()}), c.after);
        EXPECT_EQ(a->regionPopulation, c.people[0]);
        EXPECT_EQ(b->regionPopulation, c.people[1]);
    }
}

TEST_F(Events, Conditions) {
    Region* r = MakeRegion(1, 0, 400000);
    Frame();
    auto* harvest = Make<Event_BadHarvest>("Harvest", kHarvest);
    auto* plague = Make<Event_Plague>("Plague", kPlague);
    auto* treasure = Make<Event_FoundTreasure>("Treasure", kTreasure);
    EXPECT_FALSE(harvest->IsAvableEvent()) << "no food produced";
    // A single unit of food production is enough to make a bad harvest possible.
    GameData::foodFactory = {Factory(EFactoryType::FOOD, 1)};
    EXPECT_TRUE(harvest->IsAvableEvent());
    EXPECT_FALSE(plague->IsAvableEvent());
    // The population limit for the plague is bracketed here: 400000 people are too few and 500001
    // are enough.
    r->regionPopulation = 500001;
    EXPECT_TRUE(plague->IsAvableEvent());
    // Treasure is for realms below 10000 gold, and the limit itself is already too rich.
    GameData::Gold(9999);
    EXPECT_TRUE(treasure->IsAvableEvent());
    GameData::Gold(10000);
    EXPECT_FALSE(treasure->IsAvableEvent());
}

}  // namespace
}  // namespace campaign_test
