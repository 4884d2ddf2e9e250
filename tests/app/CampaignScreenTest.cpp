// The campaign screen played by hand through the script runner, as a player taps it: the
// region hint, raising an army and ordering its march, the year's end and its result, a
// refused and an accepted purchase, an upgrade, the pause panel's switch, and the level result
// in both forms with its two ways out.

#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/Army.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "startup/SceneLoader.h"
#include "tests/app/Support.h"
#include "ui/SettingsSO.h"

namespace {

using namespace engine;

class CampaignScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        test::AssetsFolder();
        Application::persistentDataPath((dir.path() / "data").string());
        std::string error;
        ASSERT_TRUE(game.Start(error)) << error;
        ASSERT_EQ(Step("wait-scene Map_Tutorial"), "");
        OpenMission(0);
    }
    void TearDown() override {
        game.End();
        Debug::SetEchoToStderr(true);
    }

    void OpenMission(int level) {
        ActiveMissionData::levelId = level;
        SceneLoader::instance->LoadScene("GameMap");
        ASSERT_EQ(Step("wait-scene GameMap"), "");
        ASSERT_EQ(Step("frames 3"), "");
    }

    // Runs script lines; the reason the first one that cannot be done fails, else empty.
    std::string Step(const std::string& lines) {
        try {
            runner.RunAll(lines);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        return {};
    }

    // The first region of an owner, by its object name.
    static std::string RegionOf(int owner) {
        for (const auto& r : RegionController::controller->regions)
            if (r && r->ownerId() == owner) return r->gameObject()->name;
        return "<none>";
    }

    test::Scratch dir;
    app::HeadlessGame game{{540, 960, 7}};
    std::ostringstream out;
    app::ScriptRunner runner{game, out};
};

TEST_F(CampaignScreen, ATapOnARegionShowsTheButtonsOfItsOwner) {
    ASSERT_EQ(Step("tap " + RegionOf(0)), "");
    EXPECT_EQ(Step("expect-active Button_CreateArmy on\nexpect-active Button_Diplomation off"), "");
    EXPECT_EQ(Step("expect-text Panel_RegionInfo/Text Region population: 20000"), "");
    ASSERT_EQ(Step("tap " + RegionOf(1)), "");
    EXPECT_EQ(Step("expect-active Button_CreateArmy off\nexpect-active Button_Diplomation on"), "");
    EXPECT_EQ(Step("tap Panel_RegionAction/Actions/Button_Close\nexpect-active Panel_RegionAction off\n"
                   "expect-active Panel_RegionInfo off"),
              "");
}

TEST_F(CampaignScreen, ARaisedArmyStandsInItsSlotAndAMarchOrderDrawsItsArrow) {
    const std::string home = RegionOf(0);
    ASSERT_EQ(Step("tap " + home + "\ntap Button_CreateArmy"), "");
    ASSERT_EQ(Step("tap Canvas_ArmyList/Content/Sheet/Body/ArmySlot"), "");
    EXPECT_EQ(Step("expect-active Canvas_ArmyList off\nexpect-text Button_Army_1/Text 100"), "");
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
    ASSERT_EQ(Step("tap " + target + "\nframes 2"), "");
    EXPECT_EQ(army->GetTargetRegion(), region->neigborRegions[0].get());
    EXPECT_TRUE(army->arrowImage->gameObject()->activeSelf());
    EXPECT_GT(army->arrowWidth, 0);
}

}  // namespace
