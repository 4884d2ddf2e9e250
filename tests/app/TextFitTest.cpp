// Every text of the key screens fits its rect, no two controls the player can reach overlap, and
// nothing covers a control drawn as usable, at the three phone shapes and in English, Russian and
// the pseudo-language (every text 40 % longer): the look scripts' own paths through the menu and
// a mission, checked wherever they would take a picture.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "balance/BalanceManager.h"
#include "balance/BoostConfigSO.h"
#include "campaign/GameData.h"
#include "engine/ui/Button.h"
#include "engine/i18n/Catalogue.h"
#include "engine/ui/Image.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/ControlOverlap.h"
#include "tests/app/PointerClear.h"
#include "tests/app/ScriptedTest.h"
#include "tests/app/TextFit.h"
#include "ui/LanguageSetting.h"
#include "ui/Toast.h"

namespace {

struct Shape {
    int width, height;
    const char* language;
};

class TextFitTest : public test::ScriptedTest<::testing::TestWithParam<Shape>> {
protected:
    TextFitTest() : ScriptedTest({GetParam().width, GetParam().height, 7}) {}
    void SetUp() override {
        PinLanguage(GetParam().language);
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_EQ(engine::i18n::Catalogue::code(), GetParam().language);
        // A returning player with boosts, so the briefing and the boost rows show them.
        PlayerDataSO& player = PlayerDataSO::Shared();
        player.tutorialComplete = true;
        player.boostInventory = {BoostConfigSO::Shared().boosts.at(0), BoostConfigSO::Shared().boosts.at(1)};
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override {
        End(7);
        PinLanguage("");
    }

    // The texts and controls on the screen now.
    void Look(const std::string& where) {
        for (const std::string& clipped : test::ClippedTexts()) ADD_FAILURE() << where << ": " << clipped;
        for (const std::string& overlap : test::OverlappingControls()) ADD_FAILURE() << where << ": " << overlap;
        for (const std::string& covered : test::CoveredControls()) ADD_FAILURE() << where << ": " << covered;
    }

    // The reward's toast, then a lost and a won first mission, each checked.
    void ToastAndResults() {
        ASSERT_EQ(Step("tap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap\nframes 10"), "");
        ASSERT_EQ(Step("tap Button_Video\nseconds 5.5\nframes 20"), "");
        ASSERT_NE(Toast::Last(), "");
        Look("the reward's toast");
        ASSERT_EQ(Step("seconds 3"), "");  // the toast gone, the results are seen alone
        GameData::currenYear(BalanceManager::GetMissionConfig()->yearsLimit);
        ASSERT_EQ(Step("tap EndYearButton\nframes 30\nexpect-active Defeat on"), "");
        Look("the defeat");
        ASSERT_EQ(Step("tap Button_Reload\nframes 2\nwait-scene GameMap\nframes 3"), "");
        GameData::Gold(1000000);  // the first mission asks for gold
        ASSERT_EQ(Step("tap EndYearButton\nframes 30\nexpect-active Victory on"), "");
        Look("the victory");
    }

    // Plays a look script, checking the texts and the controls where it takes a picture (and,
    // for the lesson, after every step that the pointer of its hint lies on no control and no
    // label, and that nothing the lesson draws over its shade covers a control or a heading).
    void Play(const std::string& script, const std::string& folder = "tests/app/scripts/", bool pointer = false) {
        std::ifstream in(std::string(REALMS_SOURCE_DIR) + "/" + folder + script);
        ASSERT_TRUE(in) << script;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // The scripts' checks of English texts are for the English runs.
            if (line.rfind("expect-text ", 0) == 0 && std::string(GetParam().language) != "en") continue;
            if (line.rfind("shot ", 0) == 0) {
                for (const std::string& clipped : test::ClippedTexts())
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << clipped;
                for (const std::string& overlap : test::OverlappingControls())
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << overlap;
                for (const std::string& covered : test::CoveredControls())
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << covered;
                for (const std::string& covered : test::CoveredHeadings())
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << covered;
                continue;
            }
            ASSERT_EQ(Step(line), "") << script << ":" << number;
            if (!pointer) continue;
            // The pointer lies on nothing, and what the overlay draws over the dimmed screen
            // covers no control (greyed or not) and no heading, once the screen has settled (a
            // panel or the next hint's box may still be moving in right after a tap).
            if (line.rfind("frames ", 0) != 0 && line.rfind("seconds ", 0) != 0) continue;
            for (const std::string& under : test::UnderThePointer())
                ADD_FAILURE() << script << ":" << number << " (" << line << ") the pointer lies on " << under;
            for (const std::string& covered : test::WithTheShadeLifted([] { return test::CoveredControls(true); }))
                ADD_FAILURE() << script << ":" << number << " (" << line << ") under the shade " << covered;
            for (const std::string& covered : test::WithTheShadeLifted(test::CoveredHeadings))
                ADD_FAILURE() << script << ":" << number << " (" << line << ") under the shade " << covered;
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

// What the look scripts cannot reach: the "+ Resources" video's toast, a defeat and a victory.
TEST_P(TextFitTest, TheRewardToastAndTheResultsShowEveryTextWhole) { ToastAndResults(); }

TEST_P(TextFitTest, TheRewardToastAndTheResultsHoldAtTheLargestTextSize) {
    if (GetParam().width != 540) GTEST_SKIP() << "checked on the narrowest shape";
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ntap Tab_130\nframes 2\ntap SettingsScreen/Panel/Head/Button_Close\nframes 10"), "");
    ToastAndResults();
}

// The lesson from a first launch: its hints, arrows and notes over the campaign screen, the
// arrows clear of every control and label but the one they point at.
TEST_P(TextFitTest, TheLessonShowsEveryTextWhole) {
    PlayerDataSO::Shared().tutorialComplete = false;
    ASSERT_EQ(Step("restart"), "");
    Play("tutorial_lesson.txt", "tests/tutorial/scripts/", true);
}

// The lesson at the largest text size, on the narrowest phone: its longer notes and labels
// still leave every control and heading in sight.
TEST_P(TextFitTest, TheLessonHoldsAtTheLargestTextSize) {
    if (GetParam().width != 540) GTEST_SKIP() << "checked on the narrowest shape";
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ntap Tab_130\nframes 2\ntap SettingsScreen/Panel/Head/Button_Close\nframes 10"), "");
    PlayerDataSO::Shared().tutorialComplete = false;
    ASSERT_EQ(Step("restart"), "");
    Play("tutorial_lesson.txt", "tests/tutorial/scripts/", true);
}

// The chests, their popups and a reward card, the card screen and the boost store to its end.
TEST_P(TextFitTest, TheScreensBetweenMissionsShowEveryTextWhole) { Play("between_screens.txt"); }

TEST_P(TextFitTest, TheScreensBetweenMissionsHoldAtTheLargestTextSize) {
    if (GetParam().width != 540) GTEST_SKIP() << "checked on the narrowest shape";
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ntap Tab_130\nframes 2\ntap SettingsScreen/Panel/Head/Button_Close\nframes 10"), "");
    Play("between_screens.txt");
}

// The largest text size holds on the narrowest phone: the same screens at 130 %, set from the
// settings as a player does.
TEST_P(TextFitTest, TheLargestTextSizeHoldsOnTheScreens) {
    if (GetParam().width != 540) GTEST_SKIP() << "checked on the narrowest shape";
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ntap Tab_130\nframes 2\ntap SettingsScreen/Panel/Head/Button_Close\nframes 10"), "");
    Play("main_menu_screens.txt");
    ASSERT_EQ(Step("tap Button_Map\nframes 10\ntap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap"), "");
    Play("campaign_screens.txt");
}

// The check itself: two buttons on one spot of the menu are found, a full-screen tint is not.
TEST_P(TextFitTest, TheOverlapCheckFindsTwoButtonsOnOneSpotButNoTint) {
    if (std::string(GetParam().language) != "en") GTEST_SKIP() << "the check itself is checked once";
    using namespace engine;
    using namespace engine::ui;
    GameObject* canvas = app::FindObject("Canvas_Menu", false);
    ASSERT_NE(canvas, nullptr);
    auto place = [canvas](const char* name, Rect at) {
        GameObject* go = GameObject::Create(name, canvas);
        RectTransform* rt = RectTransform::Ensure(go);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {at.x, at.y};
        rt->sizeDelta = {at.width, at.height};
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        return go;
    };
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_TRUE(test::OverlappingControls().empty());
    RectTransform::Of(place("Test_Tint", {}))->Stretch();
    place("Test_A", {300, 900, 200, 120});
    place("Test_B", {400, 960, 200, 120});
    ASSERT_EQ(Step("frames 2"), "");
    const std::vector<std::string> found = test::OverlappingControls();
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : found[0]);
    EXPECT_NE(found[0].find("Test_A"), std::string::npos);
    EXPECT_NE(found[0].find("Test_B"), std::string::npos);
    EXPECT_NE(found[0].find("100 x 60 rp"), std::string::npos) << found[0];
}

// The cover check: a panel over half of a button is found; under a popup's veil, or hidden
// whole, the button is not drawn as usable and is left alone.
TEST_P(TextFitTest, TheCoverCheckFindsAPanelOverHalfAButtonButNotAVeil) {
    using namespace engine;
    using namespace engine::ui;
    GameObject* canvas = app::FindObject("Canvas_Menu", false);
    ASSERT_NE(canvas, nullptr);
    auto place = [canvas](const char* name, Rect at, bool control) {
        GameObject* go = GameObject::Create(name, canvas);
        RectTransform* rt = RectTransform::Ensure(go);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {at.x, at.y};
        rt->sizeDelta = {at.width, at.height};
        go->AddComponent<Image>();
        if (control) go->AddComponent<Button>();
        return go;
    };
    // What the check says of the test's button (the menu's own controls under the test's
    // objects are covered by them, and are not this test's business).
    auto ofButton = [] {
        std::vector<std::string> found;
        for (const std::string& line : test::CoveredControls())
            if (line.find("Test_Button:") != std::string::npos) found.push_back(line);
        return found;
    };
    place("Test_Button", {300, 900, 400, 120}, true);
    GameObject* cover = place("Test_Cover", {500, 880, 300, 160}, false);
    ASSERT_EQ(Step("frames 2"), "");
    std::vector<std::string> found = ofButton();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("covered by Canvas_Menu/Test_Cover"), std::string::npos) << found[0];

    cover->GetComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_TRUE(ofButton().empty()) << "under a veil";
    cover->GetComponent<Image>()->color = Color::White();
    RectTransform::Of(cover)->anchoredPosition = {280, 880};
    RectTransform::Of(cover)->sizeDelta = {440, 160};
    ASSERT_EQ(Step("frames 2"), "");
    EXPECT_TRUE(ofButton().empty()) << "hidden whole";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TextFitTest,
                         ::testing::Values(Shape{540, 960, "en"}, Shape{1080, 2340, "en"}, Shape{1536, 2048, "en"},
                                           Shape{540, 960, "ru"}, Shape{1080, 2340, "ru"}, Shape{1536, 2048, "ru"},
                                           Shape{540, 960, "qps"}, Shape{1080, 2340, "qps"}, Shape{1536, 2048, "qps"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                    info.param.language;
                         });

}  // namespace
