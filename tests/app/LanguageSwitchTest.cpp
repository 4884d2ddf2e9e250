// The player's language in the running game: the settings' Language row switches the open
// screen at once (the menu, a mission's pause panel, the screens behind), the system's locale
// decides a first start, and --lang pins a language for the run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "balance/BoostConfigSO.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Pseudo.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Relabel.h"
#include "engine/ui/Text.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/CatalogueCoverage.h"
#include "tests/app/ScriptedTest.h"
#include "ui/LanguageSetting.h"
#include "ui/SettingsSO.h"

namespace {

using namespace engine;

// A locale for the length of a test, the harness's own put back after it.
class Locale {
public:
    explicit Locale(const char* value) {
        if (const char* was = std::getenv("LC_ALL")) was_ = was;
        setenv("LC_ALL", value, 1);
    }
    ~Locale() {
        if (was_) setenv("LC_ALL", was_->c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> was_;
};

class LanguageSwitchTest : public test::ScriptedTest<> {
protected:
    LanguageSwitchTest() : ScriptedTest({540, 960, 7}) {}
    void TearDown() override {
        End(7);
        PinLanguage("");
    }
    void ToTheMenu() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        PlayerDataSO::Shared().tutorialComplete = true;
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    static std::string TextOf(const std::string& path) {
        GameObject* go = app::FindObject(path, false);
        if (!go) return "<no " + path + ">";
        auto* text = go->GetComponent<ui::Text>();
        return text ? text->text : "<no text at " + path + ">";
    }
};

TEST_F(LanguageSwitchTest, TheLanguageRowSwitchesTheOpenScreenAtOnceInTheMenuAndInAMission) {
    ASSERT_NO_FATAL_FAILURE(ToTheMenu());
    EXPECT_EQ(i18n::Catalogue::code(), "en") << "the harness's locale reads English";
    ASSERT_EQ(Step("tap Button_Settings\nframes 10"), "");
    const std::string caption = "Scroll_Settings/Content/Settings/Choice_Language/Text";
    EXPECT_EQ(TextOf(caption), "Language");
    EXPECT_EQ(TextOf("Choice_Language/Tabs/Tab_ru/Text"), "Русский") << "each language by its own name";
    int applied = 0;
    LanguageSetting::E_LanguageApplied.Add(this, [&applied] { ++applied; });
    ASSERT_EQ(Step("tap Tab_ru\nframes 2"), "");
    EXPECT_EQ(applied, 1) << "the screens that keep texts are told once";
    LanguageSetting::E_LanguageApplied.Remove(this);
    EXPECT_EQ(SettingsSO::Shared().language, "ru");
    EXPECT_EQ(i18n::Catalogue::code(), "ru");
    EXPECT_EQ(TextOf(caption), "Язык") << "the open screen, at once";
    EXPECT_EQ(TextOf("Choice_Language/Tabs/Tab_en/Text"), "English") << "a language's name is never translated";
    EXPECT_EQ(Step("expect-active Choice_Language/Tabs/Tab_ru/Selected on"), "");

    // A mission's pause panel lists the same row, already in Russian, and switches back.
    ASSERT_EQ(Step("tap Button_Close\nframes 10\ntap Button_Map\nframes 10\ntap Slot_1\nframes 20\ntap Button_Play\n"
                   "wait-scene GameMap\nframes 10\nkey Escape\nframes 12"),
              "");
    const std::string pauseCaption = "Canvas_Pause/Content/Sheet/Body/Settings/Choice_Language/Text";
    EXPECT_EQ(TextOf(pauseCaption), "Язык");
    ASSERT_EQ(Step("tap Tab_en\nframes 2"), "");
    EXPECT_EQ(TextOf(pauseCaption), "Language");
    EXPECT_EQ(SettingsSO::Shared().language, "en");
    ASSERT_EQ(Step("restart\nwait-scene MainMenu"), "");
    EXPECT_EQ(SettingsSO::Shared().language, "en") << "kept in the save";
}

// Switched to the pseudo-language while a screen is open, no visible text is left in the
// language before: the labels, the sentences a screen joined or keeps (the briefing's targets
// and boosts, the HUD's year and stocks, the region hint) and the pause panel's rows.
TEST_F(LanguageSwitchTest, AfterASwitchNoOpenScreenKeepsATextOfTheLanguageBefore) {
    ASSERT_NO_FATAL_FAILURE(ToTheMenu());
    PlayerDataSO::Shared().boostInventory = {BoostConfigSO::Shared().boosts.at(0), BoostConfigSO::Shared().boosts.at(1)};
    auto switchAndLook = [this](const std::string& where) {
        SettingsSO::Shared().language = i18n::kPseudoCode;
        ApplyLanguage(i18n::kPseudoCode);
        ASSERT_EQ(Step("frames 3"), "");
        for (const std::string& text : test::TextsNotFromTheCatalogue({})) ADD_FAILURE() << where << ": " << text;
        SettingsSO::Shared().language = "en";
        ApplyLanguage("en");
        ASSERT_EQ(Step("frames 3"), "");
    };
    ASSERT_EQ(Step("tap Slot_1\nframes 20"), "");
    switchAndLook("the briefing");
    ASSERT_EQ(Step("key Escape\nframes 10\ntap Button_Store\nframes 20"), "");
    switchAndLook("the store");
    ASSERT_EQ(Step("tap Button_Map\nframes 10\ntap Slot_1\nframes 20\ntap Button_Play\nwait-scene GameMap\nframes 10"), "");
    switchAndLook("the HUD");
    ASSERT_EQ(Step("tap Region_4\nframes 12"), "");
    switchAndLook("the region hint");
    ASSERT_EQ(Step("key Escape\nframes 12\ntap Button_Mission\nframes 12"), "");
    switchAndLook("the mission sheet");
    ASSERT_EQ(Step("key Escape\nframes 12\ntap Button_Info\nframes 12"), "");
    switchAndLook("the realm sheet");
    ASSERT_EQ(Step("key Escape\nframes 12\nkey Escape\nframes 12\nexpect-active Canvas_Pause on"), "");
    switchAndLook("the pause panel");
}

// Every label the catalogue made is remade, on screens hidden behind the open one too (the
// store behind the settings), each from its own call when two read the same English; a name, a
// figure and the player's own text stay as they are.
TEST_F(LanguageSwitchTest, EveryLabelTheCatalogueMadeIsRemadeAndNoOther) {
    ASSERT_NO_FATAL_FAILURE(ToTheMenu());
    GameObject* canvas = app::FindObject("Canvas_Menu", false);
    ASSERT_NE(canvas, nullptr);
    auto label = [&](const char* name, std::string text, bool shown) {
        GameObject* go = GameObject::Create(name, canvas);
        go->AddComponent<ui::Text>()->text = std::move(text);
        go->SetActive(shown);
        return go->GetComponent<ui::Text>();
    };
    ui::Text* play = label("Test_Play", i18n::Tr("Play"), true);
    ui::Text* hidden = label("Test_Hidden", i18n::TrN("{n} boost", "{n} boosts", 22), false);
    ui::Text* chest = label("Test_Chest", i18n::TrCtx("chest", "Open"), true);
    ui::Text* open = label("Test_Open", i18n::Tr("Open"), true);  // the same English, made after it
    ui::Text* joined = label("Test_Joined", i18n::Tr("Play"), true);
    joined->text += " 2";  // changed in place: no longer the text its call made
    ui::Text* name = label("Test_Name", "Nordmark", true);
    ui::Text* figure = label("Test_Figure", "1200", true);
    i18n::Catalogue::Use(i18n::Catalogue::Load(std::string(REALMS_SOURCE_DIR) + "/tests/engine/i18n/fixtures/xx", "xx"));
    EXPECT_GE(ui::RelabelOpenScreens(), 3);
    EXPECT_EQ(play->text, "Играть");
    EXPECT_EQ(hidden->text, "22 усиления");
    EXPECT_EQ(chest->text, "Открыть сундук") << "each label from its own call";
    EXPECT_EQ(open->text, "Открыть");
    EXPECT_EQ(joined->text, "Play 2");
    EXPECT_EQ(name->text, "Nordmark");
    EXPECT_EQ(figure->text, "1200");
    i18n::Catalogue::UseEnglish();
    ui::RelabelOpenScreens();
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(hidden->text, "22 boosts");
    EXPECT_EQ(chest->text, "Open");
    // The relabelled texts keep their calls: a second switch tells the two apart again.
    i18n::Catalogue::Use(i18n::Catalogue::Load(std::string(REALMS_SOURCE_DIR) + "/tests/engine/i18n/fixtures/xx", "xx"));
    ui::RelabelOpenScreens();
    EXPECT_EQ(chest->text, "Открыть сундук");
    EXPECT_EQ(open->text, "Открыть");
}

TEST_F(LanguageSwitchTest, AFirstStartFollowsTheSystemsLocale) {
    {
        const Locale russian("ru_RU.UTF-8");
        ASSERT_NO_FATAL_FAILURE(Launch());
        EXPECT_EQ(i18n::Catalogue::code(), "ru");
        EXPECT_EQ(SettingsSO::Shared().language, "") << "the setting still follows the system";
        End();
    }
    const Locale plain("C");
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(i18n::Catalogue::code(), "en");
}

// --lang: the language of the run and the setting, over what the save files bring back.
TEST_F(LanguageSwitchTest, ThePinnedLanguageWinsOverTheSaveAndBecomesTheSetting) {
    ASSERT_NO_FATAL_FAILURE(ToTheMenu());
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ntap Tab_ru\nframes 2\ntap Tab_en\nframes 2\nrestart\nwait-scene MainMenu"), "");
    EXPECT_EQ(SettingsSO::Shared().language, "en");
    PinLanguage("qps");
    ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 2"), "");
    EXPECT_EQ(SettingsSO::Shared().language, "qps");
    EXPECT_EQ(i18n::Catalogue::code(), "qps");
    EXPECT_EQ(i18n::Tr("Play"), "[Þľááý]");
}

// A remote configuration replaces the shipped boosts: a name the shipped balance has shows in
// the player's language as the shipped one does, a name the catalogue never saw as it comes.
TEST_F(LanguageSwitchTest, ARemoteConfigurationsTextsShowTranslatedWhenTheCatalogueKnowsThem) {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const std::string boosts =
        R"({"boosts": [{"name": "Gold reserve", "id": 1, "type": 101, "value": [1000], "iconId": 0, "cost": 10},)"
        R"( {"name": "Winter stores", "id": 2, "type": 104, "value": [700], "iconId": 9, "cost": 9}], "maxActiveBoost": 2})";
    {
        std::ofstream remote(data / "remote.json");
        std::string quoted;  // the document is a text in the configuration's object
        for (char c : boosts) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        remote << R"({"BoostConfig": ")" << quoted << R"("})";
        std::ofstream settings(data / "settings.json");
        settings << R"({"remoteConfigUrl": "file://remote.json"})";
    }
    PinLanguage("ru");
    ASSERT_NO_FATAL_FAILURE(ToTheMenu());
    ASSERT_EQ(BoostConfigSO::Shared().boosts.size(), 2u) << "the remote boosts are in force";
    ASSERT_EQ(Step("tap Button_Boost\nframes 10"), "");
    auto names = [] {
        std::vector<std::string> shown;
        GameObject* content = app::FindObject("Scroll_Boosts/Content", false);
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (GameObject* name = content->GetChild(i)->FindChild("Texts/Text"); name && name->activeSelf())
                shown.push_back(name->GetComponent<ui::Text>()->text);
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Золотой запас", "Winter stores"}));
    ApplyLanguage("en");
    EXPECT_EQ(names(), (std::vector<std::string>{"Gold reserve", "Winter stores"})) << "and live, both ways";
}

}  // namespace
