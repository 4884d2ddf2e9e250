// The campaign screen played by hand through the script runner, as a player taps it: the
// region hint, raising an army and ordering its march, the year's end and its result, a
// refused and an accepted purchase, an upgrade, the pause panel's switch, and the level result
// in both forms with its two ways out.

#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/BalanceManager.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Commands.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/AiController.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/MapRewardAdsButtons.h"
#include "monetization/MonetizationManager.h"
#include "scenes/kit/Theme.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"
#include "ui/SettingsSO.h"
#include "ui/Toast.h"
#include "ui/campaign_screen/EndYearButton.h"

namespace {

using namespace engine;
using test::Inside;

// Each test starts on a launched game with mission 0 open and drives it through Step, whose result
// is compared with "": an empty string means that every step was done, anything else is the reason
// one was not. TEST_F and TEST_P tests share the fixture, so whatever depends on the parameter has
// to ask Shaped() first.
class CampaignScreen : public test::ScriptedTest<::testing::TestWithParam<std::pair<int, int>>> {
protected:
    // Width() and Height() run before the base class is built, so they have to stay static and
    // touch no member of the fixture.
    CampaignScreen() : ScriptedTest({Width(), Height(), 7}) {}
    void SetUp() override {
        // An ASSERT inside Launch() only returns from Launch(). The wrapper ends SetUp as well, so
        // no mission is opened on a game that failed to start.
        ASSERT_NO_FATAL_FAILURE(Launch());
        OpenMission(0);
    }
    void TearDown() override { End(); }

    // The level id is set before the load is asked for, so the scene comes up with it in place.
    // The ASSERTs end only this helper: a failure marks the test as failed, but a test body that
    // calls it directly runs on.
    void OpenMission(int level) {
        ActiveMissionData::levelId = level;
        SceneLoader::instance->LoadScene("GameMap");
        ASSERT_EQ(Step("wait-scene GameMap"), "");
        ASSERT_EQ(Step("frames 3"), "");
    }

    // The shape of the screen: the parameter where a test has one, else the small phone.
    static int Width() { return Shaped() ? GetParam().first : 540; }
    static int Height() { return Shaped() ? GetParam().second : 960; }
    // value_param() is null in a TEST_F and the printed parameter in a TEST_P. The check matters
    // because GetParam() aborts the program when the test has no parameter.
    static bool Shaped() { return ::testing::UnitTest::GetInstance()->current_test_info()->value_param() != nullptr; }

    // Only the last part of the path is looked up: "Panel_RegionAction/Actions/Button_Close"
    // searches for "Button_Close". Without a slash, rfind gives npos, and npos + 1 wraps to 0, so
    // the whole name is used. A name that is not found gives an empty Rect rather than a failure.
    static Rect RectOf(const std::string& path) {
        GameObject* go = GameObject::Find(path.substr(path.rfind('/') + 1));
        auto* rt = go ? ui::RectTransform::Of(go) : nullptr;
        return rt ? rt->WorldRect() : Rect{};
    }
    static bool Apart(const Rect& a, const Rect& b) { return !test::Overlap(a, b); }

    // The first region of an owner, by its object name.
    static std::string RegionOf(int owner) {
        for (const auto& r : RegionController::controller->regions)
            if (r && r->ownerId() == owner) return r->gameObject()->name;
        return "<none>";
    }
};

TEST_F(CampaignScreen, ATapOnARegionShowsTheButtonsOfItsOwner) {
    ASSERT_EQ(Step("tap " + RegionOf(0)), "");
    EXPECT_EQ(Step("expect-active Button_CreateArmy on\nexpect-active Button_Diplomation off"), "");
    EXPECT_EQ(Step("expect-text Panel_RegionInfo/Text Region population: 20000"), "");
    ASSERT_EQ(Step("tap " + RegionOf(1)), "");
    EXPECT_EQ(Step("expect-active Button_CreateArmy off\nexpect-active Button_Diplomation on"), "");
    // Free land is taken by an army, never bought.
    ASSERT_NE(RegionOf(3), "<none>");
    ASSERT_EQ(Step("tap " + RegionOf(3)), "");
    EXPECT_EQ(Step("expect-active Button_CreateArmy off\nexpect-active Button_Diplomation off"), "");
    EXPECT_NE(GameObject::Find("Panel_RegionInfo")->FindChild("Text")->GetComponent<ui::Text>()->text.find(
                  "Free land: march an army in to take it"),
              std::string::npos);
    EXPECT_EQ(Step("tap Panel_RegionAction/Actions/Button_Close\nseconds 0.2\nexpect-active Panel_RegionAction off\n"
                   "expect-active Panel_RegionInfo off"),
              "");

    // A finger on the interface leaves the hint open; one on open ground (the sea) closes it.
    auto touch = [&](Vec2 canvasPoint) {
        const Vec2 screen = ui::EventSystem::CanvasToScreen(canvasPoint);
        game.Frame([&] { ui::Input::TouchDown(0, screen); });
        game.Frame([&] { ui::Input::TouchUp(0, screen); });
        game.Frame();
    };
    ASSERT_EQ(Step("tap " + RegionOf(0)), "");
    const Rect bar = RectOf("TopBar");
    touch({bar.x + 8, bar.y + bar.height / 2});
    EXPECT_EQ(Step("expect-active Panel_RegionAction on"), "");
    const Rect map = RectOf("Map");
    touch({map.x + map.width / 2, map.y - 4});
    EXPECT_EQ(Step("seconds 0.2\nexpect-active Panel_RegionAction off\nexpect-active Panel_RegionInfo off"), "");
}

TEST_F(CampaignScreen, ARaisedArmyStandsInItsSlotAndAMarchOrderDrawsItsArrow) {
    const std::string home = RegionOf(0);
    ASSERT_EQ(Step("tap " + home + "\ntap Button_CreateArmy"), "");
    ASSERT_EQ(Step("tap Canvas_ArmyList/Content/Sheet/Body/ArmySlot"), "");
    EXPECT_EQ(Step("seconds 0.2\nexpect-active Canvas_ArmyList off\nexpect-text Button_Army_1/Text 100"), "");
    EXPECT_EQ(GameData::Gold(), 800 - 350);

    Region* region = RegionController::controller->regions[0].get();
    for (const auto& r : RegionController::controller->regions)
        if (r && r->gameObject()->name == home) region = r.get();
    Army* army = region->GetArmy(1);
    ASSERT_TRUE(army);
    ASSERT_FALSE(region->neigborRegions.empty());
    const std::string target = region->neigborRegions[0]->gameObject()->name;
    ASSERT_EQ(Step("tap Button_Army_1"), "");
    EXPECT_TRUE(RegionController::controller->isMoveArmy);
    EXPECT_EQ(Step("expect-active Panel_MoveArmy on"), "");
    // The march's strip takes only its Cancel's taps: beside its line a tap goes on to the map.
    auto under = [](const ui::Graphic* hit, const char* name) {
        for (const GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->parent())
            if (o->name == name) return true;
        return false;
    };
    const Rect strip = RectOf("Panel_MoveArmy");
    const ui::Graphic* beside = ui::EventSystem::Raycast(ui::EventSystem::CanvasToScreen({strip.x + 16, strip.y + strip.height / 2}));
    EXPECT_FALSE(under(beside, "Panel_MoveArmy"))
        << "the strip takes the tap at its " << (beside ? beside->gameObject()->name : "");
    const Rect cancel = RectOf("Button_CancelMarch");
    const ui::Graphic* onCancel = ui::EventSystem::Raycast(ui::EventSystem::CanvasToScreen({cancel.x + cancel.width / 2, cancel.y + cancel.height / 2}));
    EXPECT_TRUE(under(onCancel, "Button_CancelMarch"));
    ASSERT_EQ(Step("tap " + target + "\nframes 2"), "");
    EXPECT_EQ(army->GetTargetRegion(), region->neigborRegions[0].get());
    EXPECT_TRUE(army->arrowImage->gameObject()->activeSelf());
    EXPECT_GT(army->arrowWidth, 0);
    EXPECT_EQ(Step("expect-active Panel_MoveArmy off"), "") << "the march notice goes with the move mode";

    // An army the stocks cannot pay for is drawn disabled, and a tap on it says why.
    GameData::Gold(0);
    ASSERT_EQ(Step("tap " + home + "\ntap Button_CreateArmy\nframes 2"), "");
    EXPECT_NE(Step("tap Canvas_ArmyList/Content/Sheet/Body/ArmySlot"), "");
    ui::EventSystem::Tap(GameObject::Find("ArmySlot"));
    EXPECT_EQ(Step("frames 2\nexpect-active Popup_Info on"), "");
    // The reason is the raise command's own.
    const ArmiesConfig* price = ArmiesManager::instance->GetArmiesConfig(army->armiesType);
    ASSERT_TRUE(price);
    const std::string reason = commands::CheckRaise(region, 2, army->armiesType).reason;
    EXPECT_EQ(reason.rfind("Not enough ", 0), 0u) << reason;
    EXPECT_EQ(GameObject::Find("Popup_Info")->GetComponentInChildren<ui::Text>(true)->text, reason);
    EXPECT_EQ(region->GetArmy(2), nullptr);
}

TEST_F(CampaignScreen, ThePausePanelCoversTheGameBeneathItUntilItCloses) {
    const int32_t year = GameData::currenYear();
    for (const std::string beneath : {"Canvas_Hud/Content/BottomBar/EndYearButton", "Canvas_Hud/Content/TopBar/YearRow/Button_Pause"}) {
        ASSERT_EQ(Step("tap Button_Pause\nframes 12\nexpect-active Canvas_Pause on"), "") << beneath;
        // Neither the bottom bar nor the HUD takes a tap while the game is paused: the tap
        // lands on the tint, which closes the pause.
        EXPECT_EQ(Step("tap " + beneath), "'" + beneath + "' is covered by 'Canvas_Pause/Tint'");
        EXPECT_EQ(Step("frames 12\nexpect-active Canvas_Pause off"), "") << beneath;
    }
    EXPECT_EQ(GameData::currenYear(), year);
    EXPECT_EQ(Step("tap EndYearButton\nframes 2"), "");
    EXPECT_EQ(GameData::currenYear(), year + 1);
}

TEST_F(CampaignScreen, TheYearResultShowsTheYearsFiguresAndThePauseSwitchIsSaved) {
    ASSERT_EQ(Step("tap Button_Pause\ntap Switch_YearResult"), "");
    EXPECT_TRUE(SettingsSO::Shared().showYearRezult);
    // Escape closes the topmost layer; with none open it opens the pause panel.
    ASSERT_EQ(Step("key Escape\nframes 12\nexpect-active Canvas_Pause off\nkey Escape\nexpect-active Canvas_Pause on\n"
                   "key Escape\nframes 12"),
              "");

    const int32_t gold = GameData::Gold();
    ASSERT_EQ(Step("tap EndYearButton\nexpect-active Panel_YearResult on"), "");
    const int32_t change = GameData::Gold() - gold;
    EXPECT_EQ(Step("expect-text Panel_YearResult/Gold/Text " + std::string(change > 0 ? "+" : "") + std::to_string(change)),
              "");
    // One tap, one year: behind the result the button is greyed and ends no other year.
    const int32_t year = GameData::currenYear();
    EXPECT_EQ(Step("frames 20\ntap EndYearButton"), "'Canvas_Hud/Content/BottomBar/EndYearButton' is not interactable");
    GameObject::Find("EndYearButton")->GetComponent<EndYearButton>()->Tap();  // a tap that gets through anyway
    EXPECT_EQ(GameData::currenYear(), year);
    EXPECT_EQ(Step("tap Panel_YearResult/Button_Continue\nseconds 0.2\nexpect-active Panel_YearResult off"), "");
    EXPECT_TRUE(GameObject::Find("EndYearButton")->GetComponent<ui::Button>()->interactable);
    ASSERT_EQ(Step("tap EndYearButton\nexpect-active Panel_YearResult on"), "");
    EXPECT_EQ(GameData::currenYear(), year + 1);
    EXPECT_EQ(Step("tap Panel_YearResult/Button_Continue\nseconds 0.2\nexpect-active Panel_YearResult off"), "");

    // Saved at once: a relaunch reads the switch back, and the panel shows it.
    ASSERT_EQ(Step("restart\nwait-scene Map_Tutorial"), "");
    EXPECT_TRUE(SettingsSO::Shared().showYearRezult);
    OpenMission(0);
    ASSERT_EQ(Step("tap Button_Pause\ntap Switch_YearResult"), "");
    ASSERT_EQ(Step("restart\nwait-scene Map_Tutorial"), "");
    EXPECT_FALSE(SettingsSO::Shared().showYearRezult);
}

// The year's result warns when next year's food falls short of the people's need, with both
// figures, in red once the stores cannot cover the gap either.
TEST_F(CampaignScreen, TheYearResultWarnsWhenNextYearsFoodFallsShort) {
    ASSERT_EQ(Step("tap Button_Pause\ntap Switch_YearResult\nkey Escape\nframes 12"), "");
    ASSERT_TRUE(SettingsSO::Shared().showYearRezult);
    ProgressController* progress = ProgressController::controller;
    ASSERT_NE(progress, nullptr);
    auto outlook = [progress] {
        return std::pair{progress->CalcNextYearProduction(EFactoryType::FOOD),
                         progress->CalculateRegionConsumption(ProgressController::SumPopulation(GameData::regions))};
    };
    ASSERT_EQ(Step("tap EndYearButton\nframes 2\nexpect-active Panel_YearResult on"), "");
    const auto [made0, need0] = outlook();
    ASSERT_GE(made0, need0) << "the first mission feeds its people at the start";
    EXPECT_EQ(Step("expect-active Text_FoodWarning off"), "");
    const float shortHeight = RectOf("Panel_YearResult").height;

    // The line follows the outlook while the result is up.
    ASSERT_FALSE(GameData::regions.empty());
    GameData::regions.front()->regionPopulation *= 20;  // too many mouths
    auto [made, need] = outlook();
    ASSERT_LT(made, need);
    GameData::Food(need);  // the stores cover the gap
    ASSERT_EQ(Step("frames 2\nexpect-active Text_FoodWarning on"), "");
    const ui::Text* line = GameObject::Find("Text_FoodWarning")->GetComponent<ui::Text>();
    EXPECT_EQ(line->text, "Next year's food falls short: " + std::to_string(made) + " made against " +
                              std::to_string(need) + " needed");
    EXPECT_GT(RectOf("Panel_YearResult").height, shortHeight) << "the panel grows by the line";
    GameData::Food(0);
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_EQ(line->text, "Famine next year: " + std::to_string(made) + " food made against " + std::to_string(need) +
                              " needed, and the stores cannot cover it");
    EXPECT_EQ(line->color, scenes::kit::Theme::bad);
}

TEST_F(CampaignScreen, ALowOfferIsRefusedWithAPopupThatTheTintCloses) {
    const std::string rival = RegionOf(1);
    const int32_t gold = GameData::Gold();
    ASSERT_EQ(Step("tap " + rival + "\ntap Button_Diplomation\nslider Slider 0.1"), "");
    // The slider sets the share of the player's gold that is offered: at 0.1, 800 gold gives
    // "Gold: 80".
    EXPECT_EQ(Step("expect-text Text_Gold Gold: " + std::to_string(GameData::Gold() / 10)), "");
    ASSERT_EQ(Step("tap BuyButton\nframes 12"), "");
    EXPECT_EQ(Step("expect-active Popup_DiplomationFail on\nexpect-active Tint on"), "");
    // tapat presses a point rather than a named object, so the tap goes to whatever lies on top
    // there, which has to be the tint outside the popup.
    EXPECT_EQ(Step("tapat 540 200\nseconds 0.2\nexpect-active Popup_DiplomationFail off\nexpect-active Tint off"), "");
    // A refused offer costs nothing.
    EXPECT_EQ(GameData::Gold(), gold);
    EXPECT_EQ(RegionOf(1), rival) << "the rival keeps its region";
}

TEST_F(CampaignScreen, ARegionAndAnUpgradeCanBeBought) {
    const std::string rival = RegionOf(1);
    // The stocks are far above any price in this test, so neither purchase can fail for lack of
    // them.
    GameData::Gold(1000000);
    GameData::Wood(1000000);
    GameData::Iron(1000000);
    RegionController::controller->GetAiController(1)->Gold = 0;
    ASSERT_EQ(Step("frames 30\ntap " + rival + "\ntap Button_Diplomation\nslider Slider 1\ntap BuyButton\nframes 2"), "");
    // With the slider at 1 the whole stock is offered, and an accepted offer is paid in full:
    // 1000000 goes down to 0.
    EXPECT_EQ(GameData::Gold(), 0);
    EXPECT_EQ(Step("seconds 0.2\nexpect-active Canvas_RegionAction off\nexpect-active Panel_RegionAction off"), "");
    bool bought = false;
    // GameData::regions holds the player's regions, so finding the rival's old region there by
    // name proves that it changed hands.
    for (const auto& r : GameData::regions) bought = bought || (r && r->gameObject()->name == rival);
    EXPECT_TRUE(bought);

    // The region took all the gold, so the stock is filled again before the upgrade.
    GameData::Gold(1000000);
    const size_t factories = GameData::goldFactory.size();
    ASSERT_EQ(Step("tap Button_Upgrades\ntap Button_Gold\ntap Canvas_Gold/GoldContent/UpgradeButton"), "");
    EXPECT_EQ(GameData::goldFactory.size(), factories + 1);
    // The gold only has to fall, which keeps the test independent of the upgrade's price.
    EXPECT_LT(GameData::Gold(), 1000000);
}

// Escape closes the top thing first: a kind's page of the upgrades, then the sheet.
TEST_F(CampaignScreen, EscapeOnAnUpgradePageGoesBackToTheChoiceThenClosesTheSheet) {
    ASSERT_EQ(Step("tap Button_Upgrades\nframes 12\ntap Button_Gold\nframes 2\nexpect-active Canvas_Gold on"), "");
    EXPECT_EQ(Step("key Escape\nframes 2\nexpect-active Canvas_Gold off\nexpect-active Canvas_Select on\n"
                   "expect-active Button_Back off\nframes 12\nexpect-active Canvas_Upgrades on"),
              "");
    EXPECT_EQ(Step("key Escape\nframes 12\nexpect-active Canvas_Upgrades off\nexpect-active Canvas_Pause off"), "");
}

TEST_F(CampaignScreen, ALostMissionReplaysAndAWonOneGoesBackToTheMenu) {
    // With the year already at the mission's limit, ending one more year loses the mission.
    GameData::currenYear(BalanceManager::GetMissionConfig()->yearsLimit);
    ASSERT_EQ(Step("tap EndYearButton\nframes 12"), "");
    EXPECT_EQ(Step("expect-active Canvas_LevelResult on\nexpect-active Defeat on\nexpect-active Victory off\n"
                   "expect-active Canvas_Hud off"),
              "");
    // The lost mission is a GameMap as well, so two frames pass before the wait to let the reload
    // begin.
    ASSERT_EQ(Step("tap Button_Reload\nframes 2\nwait-scene GameMap\nframes 3"), "");
    EXPECT_EQ(Step("expect-active Canvas_Hud on"), "");
    // Year 1 shows that this is a new mission and not the lost one with its HUD back on.
    EXPECT_EQ(GameData::currenYear(), 1);

    GameData::Gold(1000000);  // the first mission asks for gold
    ASSERT_EQ(Step("tap EndYearButton\nframes 12"), "");
    EXPECT_EQ(Step("expect-active Victory on\nexpect-active Defeat off\nexpect-active GemZone on"), "");
    EXPECT_EQ(Step("tap Button_Continue\nwait-scene MainMenu"), "");
}

// The food line over the bottom bar: none while the farms feed everyone, a shortfall the
// stock covers, and a famine the stock cannot.
TEST_F(CampaignScreen, TheFoodLineWarnsOfAShortfallAndOfAFamine) {
    ASSERT_TRUE(ProgressController::controller);
    const int32_t need = ProgressController::controller->CalculateRegionConsumption(ProgressController::SumPopulation(GameData::regions));
    ASSERT_GT(need, 0);
    struct Case {
        int32_t made, stock;
        const char* active;
        const char* starts;
    };
    const Case cases[] = {
        {need, 0, "off", ""},
        {need - 1, need, "on", "Food falls short: "},
        {0, need - 1, "on", "Famine ahead: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starts);
        GameData::foodFactory = {Factory(EFactoryType::FOOD, c.made)};
        GameData::foodRate = 1;
        GameData::Food(c.stock);
        ASSERT_EQ(Step("frames 2"), "");
        EXPECT_EQ(Step(std::string("expect-active Panel_FoodWarning ") + c.active), "");
        if (*c.starts) {
            const GameObject* text = GameObject::Find("Panel_FoodWarning")->FindChild("Text");
            const std::string shown = text->GetComponent<engine::ui::Text>()->text;
            EXPECT_EQ(shown.rfind(c.starts, 0), 0u) << shown;
            EXPECT_NE(shown.find(std::to_string(need) + " eaten a year"), std::string::npos) << shown;
        }
    }
}

// The video button is the mission's ad button: the ads manager shows it exactly while a video
// is ready, and a watched one adds the mission's resources.
TEST_F(CampaignScreen, TheVideoButtonIsTheMissionsAdButton) {
    GameObject* video = GameObject::Find("Button_Video");
    ASSERT_TRUE(video);
    ASSERT_TRUE(MonetizationManager::instance);
    EXPECT_EQ(MonetizationManager::instance->rewardedAdButton.get(), video);
    const int32_t gold = GameData::Gold(), food = GameData::Food();
    video->GetComponent<MapRewardAdsButtons>()->AddReward();
    EXPECT_EQ(GameData::Gold(), gold + 100);
    EXPECT_EQ(GameData::Food(), food + 50);
    // The gain's line shows until the year's result opens, and then gives way to it.
    ASSERT_EQ(Step("tap Button_Pause\ntap Switch_YearResult\nkey Escape\nframes 12\nexpect-active ToastLine on"), "");
    EXPECT_EQ(Step("tap EndYearButton\nexpect-active Panel_YearResult on\nframes 12\nexpect-active ToastLine off"), "");
    EXPECT_EQ(Toast::Last(), "+100 gold, +50 wood, +50 iron, +50 food");
}

// At each phone shape the map sits between the bars, and the hint stays in the room between
// them, whichever region it opens over.
TEST_P(CampaignScreen, TheMapAndTheHintKeepClearOfTheBarsAtEveryShape) {
    const Rect top = RectOf("TopBar"), bottom = RectOf("BottomBar"), map = RectOf("Map");
    EXPECT_TRUE(Apart(map, top) && Apart(map, bottom));
    ASSERT_EQ(Step("frames 2"), "");
    const Rect room = RectOf("Room");
    for (const auto& r : RegionController::controller->regions) {
        // Names the region in the message of any failure inside the loop.
        SCOPED_TRACE(r->gameObject()->name);
        ASSERT_EQ(Step("tap " + r->gameObject()->name + "\nframes 12"), "");
        EXPECT_TRUE(Inside(RectOf("Panel_RegionAction"), room));
        // The info panel is held only to staying clear of the top bar and the action panel, while
        // the action panel must lie wholly inside the room.
        EXPECT_TRUE(Apart(RectOf("Panel_RegionInfo"), top) && Apart(RectOf("Panel_RegionInfo"), RectOf("Panel_RegionAction")));
        // The hint is closed before the next round, because a tap on a region that it covers would
        // be refused.
        ASSERT_EQ(Step("tap Panel_RegionAction/Actions/Button_Close"), "");
    }
}
// The last argument names each run by its shape, such as 540x960. Test names may hold only
// letters, digits and underscores, hence the "x". Only the TEST_P runs once per shape; the TEST_F
// tests keep to the small phone.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, CampaignScreen,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2340}, std::pair{1536, 2048}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
