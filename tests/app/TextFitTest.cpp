// Every text of the key screens fits its rect at the three phone shapes: the look scripts'
// own paths through the menu and a mission, checked wherever they would take a picture.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "balance/BoostConfigSO.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/ScriptedTest.h"
#include "tests/app/TextFit.h"

namespace {

struct Shape {
    int width, height;
};

class TextFitTest : public test::ScriptedTest<::testing::TestWithParam<Shape>> {
protected:
    TextFitTest() : ScriptedTest({GetParam().width, GetParam().height, 7}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        // A returning player with boosts, so the briefing and the boost rows show them.
        PlayerDataSO& player = PlayerDataSO::Shared();
        player.tutorialComplete = true;
        player.boostInventory = {BoostConfigSO::Shared().boosts.at(0), BoostConfigSO::Shared().boosts.at(1)};
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override { End(7); }

    // Plays a look script, checking the texts where it takes a picture.
    void Play(const std::string& script) {
        std::ifstream in(std::string(REALMS_SOURCE_DIR) + "/tests/app/scripts/" + script);
        ASSERT_TRUE(in) << script;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.rfind("shot ", 0) == 0) {
                for (const std::string& clipped : test::ClippedTexts())
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << clipped;
                continue;
            }
            ASSERT_EQ(Step(line), "") << script << ":" << number;
        }
    }
};

TEST_P(TextFitTest, TheMenuScreensShowEveryTextWhole) {
    ASSERT_NE(ChestManager::instance, nullptr);
    for (ChestType type : {ChestType::IRON, ChestType::CRYSTAL, ChestType::SPIKED})
        ASSERT_TRUE(ChestManager::instance->AddChest(type));
    Play("main_menu_screens.txt");
}

TEST_P(TextFitTest, TheCampaignScreensShowEveryTextWhole) {
    ASSERT_EQ(Step("tap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap"), "");
    Play("campaign_screens.txt");
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TextFitTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2340}, Shape{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
