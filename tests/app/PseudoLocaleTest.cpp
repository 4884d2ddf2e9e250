// Under the pseudo-language every text a player reads comes from the catalogue: the look
// scripts walk the menu's screens, a mission and the lesson, and wherever they would take a
// picture no visible text may hold letters the catalogue did not make, names and figures aside.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "balance/BalanceManager.h"
#include "balance/BoostConfigSO.h"
#include "campaign/GameData.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Pseudo.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/RectTransform.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/CatalogueCoverage.h"
#include "tests/app/ScriptedTest.h"
#include "ui/LanguageSetting.h"
#include "ui/Toast.h"

namespace {

// The texts not yet brought into the catalogue, as the check reads them (figures as '#').
// Each one leaves this list when its screen's texts go through Tr; the list ends empty.
const std::set<std::string> kTextsNotYetThroughTheCatalogue = {};

class PseudoLocaleTest : public test::ScriptedTest<> {
protected:
    PseudoLocaleTest() : ScriptedTest({540, 960, 7}) {}
    void SetUp() override {
        PinLanguage(engine::i18n::kPseudoCode);
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_EQ(engine::i18n::Catalogue::code(), "qps");
        PlayerDataSO& player = PlayerDataSO::Shared();
        player.tutorialComplete = true;
        player.boostInventory = {BoostConfigSO::Shared().boosts.at(0), BoostConfigSO::Shared().boosts.at(1)};
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override {
        End(7);
        PinLanguage("");
    }

    // Plays a look script, checking the texts where it takes a picture. Its checks of English
    // texts (expect-text) are for the English runs.
    // The visible texts here and now, checked as a look script's picture is.
    void Look(const std::string& where) {
        for (const std::string& text : test::TextsNotFromTheCatalogue(kTextsNotYetThroughTheCatalogue))
            ADD_FAILURE() << where << ": " << text;
    }

    void Play(const std::string& script, const std::string& folder = "tests/app/scripts/") {
        std::ifstream in(std::string(REALMS_SOURCE_DIR) + "/" + folder + script);
        ASSERT_TRUE(in) << script;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.rfind("expect-text ", 0) == 0) continue;
            if (line.rfind("shot ", 0) == 0) {
                for (const std::string& text : test::TextsNotFromTheCatalogue(kTextsNotYetThroughTheCatalogue))
                    ADD_FAILURE() << script << ":" << number << " (" << line.substr(5) << ") " << text;
                continue;
            }
            ASSERT_EQ(Step(line), "") << script << ":" << number;
        }
    }
};

TEST_F(PseudoLocaleTest, TheMenuScreensShowOnlyTheCataloguesTexts) {
    ASSERT_NE(ChestManager::instance, nullptr);
    for (ChestType type : {ChestType::IRON, ChestType::CRYSTAL, ChestType::SPIKED})
        ASSERT_TRUE(ChestManager::instance->AddChest(type));
    Play("main_menu_screens.txt");
    Play("between_armies.txt");
}

// The chests with their popups and a reward, the card screen and the boost store to its end.
TEST_F(PseudoLocaleTest, TheScreensBetweenMissionsShowOnlyTheCataloguesTexts) { Play("between_screens.txt"); }

TEST_F(PseudoLocaleTest, TheCampaignScreensShowOnlyTheCataloguesTexts) {
    ASSERT_EQ(Step("tap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap"), "");
    Play("campaign_screens.txt");
}

// What the look script leaves out: the "+ Resources" video's toast, and both results.
TEST_F(PseudoLocaleTest, TheRewardToastAndTheResultsShowOnlyTheCataloguesTexts) {
    ASSERT_EQ(Step("tap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap\nframes 10"), "");
    ASSERT_EQ(Step("tap Button_Video\nframes 10"), "");
    Look("the video");
    ASSERT_EQ(Step("seconds 5.5\nframes 5"), "");
    ASSERT_NE(Toast::Last(), "") << "the video's reward is told";
    Look("the reward's toast");

    GameData::currenYear(BalanceManager::GetMissionConfig()->yearsLimit);
    ASSERT_EQ(Step("tap EndYearButton\nframes 12\nexpect-active Defeat on"), "");
    Look("the defeat");
    ASSERT_EQ(Step("tap Button_Reload\nframes 2\nwait-scene GameMap\nframes 3"), "");
    GameData::Gold(1000000);  // the first mission asks for gold
    ASSERT_EQ(Step("tap EndYearButton\nframes 12\nexpect-active Victory on"), "");
    Look("the victory");
}

TEST_F(PseudoLocaleTest, TheLessonShowsOnlyTheCataloguesTexts) {
    PlayerDataSO::Shared().tutorialComplete = false;
    ASSERT_EQ(Step("restart"), "");
    Play("tutorial_lesson.txt", "tests/tutorial/scripts/");
}

// The check itself: a text made by the catalogue passes, a literal does not, a region's name does.
TEST_F(PseudoLocaleTest, TheCheckTellsTheCataloguesTextsFromLiterals) {
    using namespace engine;
    GameObject* canvas = app::FindObject("Canvas_Menu", false);
    ASSERT_NE(canvas, nullptr);
    auto label = [&](const char* name, const std::string& text) {
        GameObject* go = GameObject::Create(name, canvas);
        ui::RectTransform::Ensure(go)->sizeDelta = {400, 60};
        go->AddComponent<ui::Text>()->text = text;
    };
    label("Test_Made", i18n::Tr("Year {year}", {{"year", i18n::Tr("Play")}}));
    label("Test_Figure", "1200 / 35%");
    label("Test_Literal", "Play now");
    label("Test_Joined", i18n::Tr("Year {year}", {{"year", 3}}) + " left");
    ASSERT_EQ(Step("frames 2"), "");
    const auto found = test::TextsNotFromTheCatalogue({});
    auto named = [&](const std::string& name) {
        for (const auto& f : found)
            if (f.find(name) != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(named("Test_Made"));
    EXPECT_FALSE(named("Test_Figure"));
    EXPECT_TRUE(named("Test_Literal"));
    EXPECT_TRUE(named("Test_Joined"));
}

}  // namespace
