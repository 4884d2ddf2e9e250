// The year cycle: production, feeding and growth, the spreading of population changes, the
// order of a year end and when the year result shows.

#include <limits>
#include <string>
#include <vector>

#include "campaign/ArmiesManager.h"
#include "campaign/events/Event_Thief.h"
#include "tests/campaign/CampaignFixture.h"
#include "ui/campaign_screen/CampaignScreenView.h"
#include "ui/SettingController.h"
#include "ui/campaign_screen/ShowYearRezult.h"

namespace campaign_test {
namespace {

// MakeCore supplies the `progress` object whose EndYear and calculations are tested. Regions are
// left to each test, since some need a world without any.
class YearCycle : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        MakeCore();
    }
    // Makes one region of the player (owner 0) per population, with ids from 1, and runs a frame
    // so that they have started before a year is calculated on them.
    std::vector<Region*> PlayerRegions(std::vector<int> populations) {
        std::vector<Region*> out;
        for (size_t i = 0; i < populations.size(); ++i) out.push_back(MakeRegion(static_cast<int>(i + 1), 0, populations[i]));
        Frame();
        return out;
    }
};

// One food feeds 100 people. 250 people need 2 and get 1, so the one missing costs 100 lives and
// growth is skipped. 1000 people eat exactly 10 and grow by 1 %, each region on its own: 500
// becomes 505.
TEST_F(YearCycle, FeedingStarvesOrGrows) {
    struct Case {
        const char* name;
        std::vector<int> populations;
        int food;  // after production and the event
        std::vector<int> after;
        int foodAfter;
    };
    const Case cases[] = {
        {"shortfall of one food costs 100 people, no growth", {250}, 1, {150}, 0},
        {"exactly fed: food 0 and growth of 1 %", {500, 500}, 10, {505, 505}, 0},
        {"surplus kept", {1000}, 50, {1010}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceManager::ClearGameData();
        std::vector<Region*> regions = PlayerRegions(c.populations);
        // The stocks were just cleared, so this one factory's output is all the food there is when
        // the people eat.
        GameData::foodFactory = {Factory(EFactoryType::FOOD, c.food)};
        progress->EndYear();
        for (size_t i = 0; i < regions.size(); ++i) EXPECT_EQ(regions[i]->regionPopulation, c.after[i]);
        EXPECT_EQ(GameData::Food(), c.foodAfter);
        // The next case makes regions with the same ids, and any left over would eat and grow
        // along with them.
        for (Region* r : regions) engine::GameObject::DestroyImmediate(r->gameObject());
    }
}

// Each region gets change / number of regions, cut to a whole number: 10 / 3 gives 3 each. For
// -300 the share is -150; the region of 100 stops at 0, and the 50 it could not lose are not
// passed on to the other, which ends at 850.
TEST_F(YearCycle, PopulationChangeIsSpreadEvenly) {
    struct Case {
        std::vector<int> populations;
        int change;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{10, 10, 10}, 10, {13, 13, 13}},      // the remainder is dropped
        {{100, 1000}, -300, {0, 850}},          // never below 0
        {{100, 200}, 1, {100, 200}},            // a share of 0
    };
    for (const Case& c : cases) {
        BalanceManager::ClearGameData();
        std::vector<Region*> regions = PlayerRegions(c.populations);
        progress->UpgradePopulation(c.change);
        for (size_t i = 0; i < regions.size(); ++i) EXPECT_EQ(regions[i]->regionPopulation, c.after[i]);
        for (Region* r : regions) engine::GameObject::DestroyImmediate(r->gameObject());
    }
    BalanceManager::ClearGameData();
    progress->UpgradePopulation(-50);  // no region: nothing to do, nothing divides by zero
}

TEST_F(YearCycle, ProductionFollowsRatesAndGoldFollowsPopulation) {
    PlayerRegions({500000});
    GameData::goldFactory = {Factory(EFactoryType::GOLD, 100)};
    GameData::woodFactory = {Factory(EFactoryType::WOOD, 30), Factory(EFactoryType::WOOD, 12)};
    GameData::woodRate = 1.5f;
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType::GOLD), 50);  // half the full population
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType::WOOD), 63);  // 1.5 x 42
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType::IRON), 0);   // no factory
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType{7}), 0);
    EXPECT_EQ(ProgressController::GetBaseProduction(EFactoryType::WOOD), 42);
    // An upgrade's factory and rate step, as its row shows them: 2 x 62 against 63 now; the first
    // iron works starts from nothing; the gold of a new mine follows the population too.
    EXPECT_EQ(progress->CalcNextYearProductionWith(EFactoryType::WOOD, 20, 0.5f), 124);
    EXPECT_EQ(progress->CalcNextYearProductionWith(EFactoryType::IRON, 40, 0), 40);
    EXPECT_EQ(progress->CalcNextYearProductionWith(EFactoryType::GOLD, 100, 0), 100);
    EXPECT_EQ(progress->CalcNextYearProductionWith(EFactoryType{7}, 40, 1), 0);

    GameData::regions.front()->regionPopulation = 1000000;
    GameData::goldFactory = {Factory(EFactoryType::GOLD, 10)};
    GameData::goldRate = 1.25f;
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType::GOLD), 12);

    GameData::regions.front()->regionPopulation = 0;
    EXPECT_EQ(progress->CalcNextYearProduction(EFactoryType::GOLD), 0);
}

// A stock near either end of its range stops there at the year end, as a rival's purse does,
// instead of wrapping to the other sign.
TEST_F(YearCycle, StocksSaturateAtTheirBounds) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
    PlayerRegions({1000000});
    GameData::goldFactory = {Factory(EFactoryType::GOLD, 1000)};
    GameData::woodFactory = {Factory(EFactoryType::WOOD, 1000)};
    GameData::ironFactory = {Factory(EFactoryType::IRON, kTop), Factory(EFactoryType::IRON, kTop)};
    GameData::Gold(kTop - 10);
    GameData::Wood(kTop - 10);
    GameData::Iron(5);
    GameData::Food(kTop);
    progress->EndYear();
    EXPECT_EQ(GameData::Gold(), kTop);
    EXPECT_EQ(GameData::Wood(), kTop);
    EXPECT_EQ(GameData::Iron(), kTop) << "a factory sum past the top produces the top";
    EXPECT_EQ(GameData::Food(), kTop - 10000);  // a million people eat 10000, and nothing wrapped

    // Paying a price out of a deep debt stops at the bottom.
    GameData::Wood(kBottom + 5);
    ArmiesManager::TakeResources({cost{EFactoryType::WOOD, 100}});
    EXPECT_EQ(GameData::Wood(), kBottom);
}

// Both lists run gold, wood, iron, food, so iron production is the third value, 30, and the food
// stock the fourth, 4. The mission has to be in the shared list before UpdateConfigInvoke, which
// reads it from there.
TEST_F(YearCycle, MissionStartSetsFactoriesAndStocks) {
    Mission m;
    m.baseProduction = {10, 20, 30, 40};
    m.baseResources = {1, 2, 3, 4};
    MissionListSO::Shared().mission = {m};
    BalanceManager::UpdateConfigInvoke();
    EXPECT_EQ(ProgressController::GetBaseProduction(EFactoryType::IRON), 30);
    ASSERT_EQ(GameData::foodFactory.size(), 1u);
    EXPECT_EQ(GameData::Gold(), 1);
    EXPECT_EQ(GameData::Food(), 4);
}

TEST_F(YearCycle, YearEndRunsItsStepsInOrder) {
    std::vector<std::string> order;
    struct Probe : engine::Component {};
    // The events are static and outlive the test. Subscribing in the name of a component ends the
    // subscriptions when the component is destroyed.
    auto* probe = Make<Probe>("Probe");
    ProgressController::E_WarsCheck.Add(probe, [&] { order.push_back("wars"); });
    // Records the year as the handlers see it: still 1 here and 2 once EndYear returns, so the
    // counter moves on only after this event.
    ProgressController::E_EndYear.Add(probe, [&] { order.push_back("end year " + std::to_string(GameData::currenYear())); });
    // The failure event serves as the mark of the mission check: with no region the check always
    // fails, so its place in the order can be seen.
    MissionController::E_MissionFailed.Add(probe, [&] { order.push_back("check"); });
    auto* missions = Make<MissionController>("MissionController");
    missions->mission = OneMission({});  // no region: the check fails the mission
    GameData::foodFactory = {Factory(EFactoryType::FOOD, 7)};

    progress->EndYear();
    EXPECT_EQ(order, (std::vector<std::string>{"wars", "end year 1", "check"}));
    EXPECT_EQ(GameData::currenYear(), 2);
    EXPECT_EQ(GameData::Food(), 7);  // nobody eats
}

// The battles come first, then the move mode ends, then rival 1 acts, then rival 2, even in a
// scene that made its components the other way round.
class YearEndOrder : public CampaignTest {};

TEST_F(YearEndOrder, WarsThenTheClearThenTheRivalsByIdWhateverTheCreationOrder) {
    auto* progress = engine::GameObject::Create("ProgressController")->AddComponent<ProgressController>();
    AiController* second = engine::GameObject::Create("AiController_2")->AddComponent<AiController>();
    AiController* first = engine::GameObject::Create("AiController_1")->AddComponent<AiController>();
    engine::GameObject::Create("WarsController")->AddComponent<WarsController>();
    auto* map = engine::GameObject::Create("RegionController")->AddComponent<RegionController>();
    Region* land = MakeRegion(1, 1, 100);
    Frame();
    for (AiController* ai : {first, second}) {
        ai->waitTime = 0;
        ai->armiesParam.clear();
        ai->Gold = 0;
        ai->goldPerYear = 10;
    }
    ASSERT_EQ(first->regions.size(), 1u) << land->regionName;

    // Rival 2 has no land and says so; rival 1 collects its gold. Each probe notes whether
    // rival 1 has acted yet.
    std::vector<std::string> order;
    struct Probe : engine::Component {};
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
    const auto note = [&](const char* what) { order.push_back(std::string(what) + (first->Gold > 0 ? " after rival 1" : "")); };
    ProgressController::E_WarsCheck.Add(probe, [&] { note("wars"); });
    RegionController::E_HightlightRegions.Add(probe, [&](Region*) { note("clear"); });
    engine::Debug::E_LogMessage.Add(probe, [&](const std::string& text, const std::string&, engine::LogType) {
        if (text == "[AiController] Ai die") note("rival 2");
    });
    map->isMoveArmy = true;
    progress->EndYear();
    EXPECT_EQ(order, (std::vector<std::string>{"wars", "clear", "rival 2 after rival 1"}));
    EXPECT_FALSE(map->isMoveArmy);
    EXPECT_EQ(second->Gold, 0);
}

TEST_F(YearCycle, YearResultShowsEveryYearOrOnlyWithAnEvent) {
    PlayerRegions({1000});
    Make<CampaignScreenView>("Screen");  // the campaign shows its result through the screen's view
    auto* menu = engine::GameObject::Create("Menu");
    auto* result = Make<ShowYearRezult>("YearResult");
    result->menu = menu;
    auto* settings = Make<SettingController>("Settings");
    settings->settingSO->showYearRezult = false;
    settings->showYearRezult(false);  // the year cycle follows the change
    EXPECT_FALSE(progress->showYearRezult);

    menu->SetActive(false);
    progress->EndYear();
    EXPECT_FALSE(menu->activeSelf()) << "no event, setting off: nothing shown";

    EventsConfigSO::Shared().events = {{true, 8, 1.5f, 0.5f, "thief", 0}};
    Make<EventManager>("EventManager");
    Make<Event_Thief>("Thief", 8);
    progress->EndYear();
    EXPECT_TRUE(menu->activeSelf()) << "an event always shows the result";

    settings->showYearRezult(true);
    EXPECT_TRUE(progress->showYearRezult);
}

// A mission played with no screen (the bot's) shows nothing, and a screen's view leaves with
// its screen.
TEST_F(YearCycle, WithoutAScreenTheCampaignShowsNothing) {
    PlayerRegions({1000});
    auto* menu = engine::GameObject::Create("Menu");
    Make<ShowYearRezult>("YearResult")->menu = menu;
    menu->SetActive(false);
    progress->EndYear();
    EXPECT_FALSE(menu->activeSelf()) << "no view installed";
    auto* view = Make<CampaignScreenView>("Screen");
    EXPECT_EQ(&CampaignView::Current(), view);
    engine::GameObject::DestroyImmediate(view->gameObject());
    EXPECT_NE(&CampaignView::Current(), static_cast<CampaignView*>(view));
    progress->EndYear();
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(YearCycle, YearResultFigures) {
    PlayerRegions({2000});
    Make<CampaignScreenView>("Screen");
    auto* result = Make<ShowYearRezult>("YearResult");
    auto text = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
    };
    result->gold = text("gold");
    result->wood = text("wood");
    result->iron = text("iron");
    result->food = text("food");
    result->died = text("died");
    GameData::Gold(100);  // spent during the year: not counted
    GameData::goldFactory = {Factory(EFactoryType::GOLD, 60000)};  // 2000 people: 120 gold
    GameData::foodFactory = {Factory(EFactoryType::FOOD, 20)};     // 20 food, 20 eaten
    GameData::ironFactory = {Factory(EFactoryType::IRON, 0)};
    progress->EndYear();
    EXPECT_EQ(result->gold->text, "+120");
    EXPECT_EQ(result->wood->text, "0");
    EXPECT_EQ(result->died->text, "+20");
    EXPECT_EQ(result->food->text, "0");  // next year 20 produced, 20 eaten
}

}  // namespace
}  // namespace campaign_test
