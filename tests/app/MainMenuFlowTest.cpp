// The main menu played through the script runner: a mission picked with a boost, played, and
// the menu back with the next marker open; a locked marker; diamonds bought in the sandbox
// store; the settings' music switch on the mixer and in the save; the settings table's rows in
// both lists, sharing their changes; a mission left from its pause panel for the menu.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HeadlessGame.h"
#include "app/Script.h"
#include "balance/BoostConfigSO.h"
#include "campaign/ActiveMissionData.h"
#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "persistence/GameSettings.h"
#include "persistence/SaveFile.h"
#include "progression/records/PlayerDataSO.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"
#include "ui/SettingController.h"
#include "ui/menu/MapController.h"
#include "ui/menu/MapSlot.h"
#include "ui/SettingsSO.h"

namespace {

using namespace engine;

// Each test starts on the main menu as a returning player. SetUp changes the player's records in
// memory and restarts, so that the quit saves them and the new start reads them back; the tests
// then mix script steps with direct reads of the records, the mixer and the scene objects.
class MainMenuFlowTest : public test::ScriptedTest<> {
protected:
    MainMenuFlowTest() : ScriptedTest({108, 192, 7}) {}
    void SetUp() override {
        // A fatal failure inside Launch returns only from Launch; the wrapper makes SetUp stop
        // too, and the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(Launch());
        // A returning player whose save holds two boosts.
        PlayerDataSO& player = PlayerDataSO::Shared();
        player.tutorialComplete = true;
        // The same boost twice, so the briefing has one entry with a count of 2 and not two
        // entries.
        player.boostInventory = {BoostConfigSO::Shared().boosts.at(0), BoostConfigSO::Shared().boosts.at(0)};
        ASSERT_EQ(Step("restart"), "");
        ASSERT_EQ(Step("wait-scene MainMenu"), "");
        ASSERT_EQ(Step("frames 10"), "");
    }
    void TearDown() override { End(7); }
    // A marker counts as open when it shows its slot's own spriteMarker. Ids start at 0 while the
    // objects are named from 1, so Slot_1 is mission 0. False is also the answer when there is no
    // map or no slot has that id, so a true result for one mission gives weight to a false one for
    // the next.
    static bool Open(int missionId) {
        if (!MapController::instance) return false;
        for (const auto& segment : MapController::instance->segments)
            for (const auto& slot : segment->slots)
                if (slot && slot->missionId == missionId) return slot->marker->sprite == slot->spriteMarker;
        return false;
    }
};

TEST_F(MainMenuFlowTest, AMissionPickedWithABoostIsPlayedAndTheNextMarkerOpensOnTheWayBack) {
    EXPECT_TRUE(Open(0));
    EXPECT_FALSE(Open(1));
    // Slot_2 is mission 1, still locked for a player without a win, so the briefing must stay
    // closed.
    ASSERT_EQ(Step("tap Slot_2\nexpect-active Panel_missionInfo off\n"
                   "expect-text ToastLine/Frame/Text Win mission 1 to open mission 2."),
              "")
        << "a locked marker opens nothing and says what opens it";
    ASSERT_EQ(Step("tap Slot_1\nframes 10\nexpect-active Panel_missionInfo on\n"
                   "expect-text Text_BoostCount You have 2 boosts\nexpect-text BoostInventory/Boost/Text_count 2"),
              "");
    ASSERT_EQ(Step("tap BoostInventory/Boost\nexpect-active SelectedBoost on"), "");
    // One tap takes one of the two copies along, not the whole stack.
    ASSERT_EQ(ActiveMissionData::boosts.size(), 1u);
    ASSERT_EQ(Step("tap Button_Play\nwait-scene GameMap\nframes 5"), "");
    EXPECT_EQ(ActiveMissionData::levelId, 0);

    // Writing the record stands for winning the mission: with lastLevel at 1, missions 0 and 1 are
    // open and mission 2 is not.
    PlayerDataSO::Shared().lastLevel(1);  // the mission's first win moves the frontier
    SceneLoader::instance->LoadScene("MainMenu");
    ASSERT_EQ(Step("wait-scene MainMenu\nframes 5"), "");
    EXPECT_TRUE(Open(1)) << "the next marker is open";
    EXPECT_FALSE(Open(2));
}

TEST_F(MainMenuFlowTest, AMissionIsLeftFromItsPausePanelForTheMenuAndItsMap) {
    ASSERT_EQ(Step("tap Slot_1\nframes 10\ntap Button_Play\nwait-scene GameMap\nframes 5"), "");
    // Leaving asks first; staying keeps the mission, and Back answers "stay" too.
    ASSERT_EQ(Step("tap Button_Pause\nframes 12\nexpect-active Canvas_Pause on\ntap Button_Exit\nframes 12\n"
                   "expect-active Popup_ConfirmExit on\ntap Popup_ConfirmExit/Frame/Buttons/Button_Stay\nframes 12\n"
                   "expect-active Popup_ConfirmExit off\nexpect-active Canvas_Pause on\n"
                   "tap Button_Restart\nframes 12\nexpect-active Popup_ConfirmRestart on\nkey Escape\nframes 12\n"
                   "expect-active Popup_ConfirmRestart off\n"
                   "tap Button_Exit\nframes 12\ntap Popup_ConfirmExit/Frame/Buttons/Button_Go\nwait-scene MainMenu\nframes 5"),
              "");
    EXPECT_EQ(GameObject::Find("Canvas_Pause"), nullptr) << "the mission is gone";
    // Fatal because Open would answer false without a map, and the failure would then read as a
    // locked marker.
    ASSERT_TRUE(MapController::instance) << "the mission map is back";
    EXPECT_TRUE(Open(0));
    // The briefing is first shown to be closed, so finding it active afterwards proves that this
    // tap opened it.
    EXPECT_EQ(Step("expect-active Panel_missionInfo off\ntap Slot_1\nframes 10\nexpect-active Panel_missionInfo on"), "")
        << "the map takes taps again";
}

TEST_F(MainMenuFlowTest, DiamondsBoughtInTheSandboxStoreAreCounted) {
    ASSERT_EQ(Step("tap Button_Store\nframes 10\nexpect-active StoreScreen on\n"
                   "expect-text Packs/Pack/Button_Buy/Text $1.99\n"
                   "tap Packs/Pack/Button_Buy\nframes 5\n"
                   "expect-text SandboxPurchase/Panel/Text_Title Buy 50 diamonds?\n"
                   "expect-text SandboxPurchase/Panel/Text_Price $1.99"),
              "");
    // The two answers sit side by side, apart.
    auto* cancel = GameObject::Find("Cancel");
    auto* confirm = GameObject::Find("Confirm");
    ASSERT_TRUE(cancel && confirm);
    // World rectangles put both buttons in one coordinate space, whatever their parents; Cancel's
    // right edge, x plus width, may touch Confirm's left edge but not pass it.
    const Rect a = ui::RectTransform::Of(cancel)->WorldRect(), b = ui::RectTransform::Of(confirm)->WorldRect();
    EXPECT_LE(a.x + a.width, b.x) << "Cancel ends before Buy begins";
    ASSERT_EQ(Step("tap SandboxPurchase/Panel/Buttons/Confirm\nseconds 2"), "");
    // Exactly 50 from a player who had none: a purchase credited twice would show 100.
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 50);
    // The record and the label are checked apart, since a right balance could still stand under an
    // old text.
    ASSERT_EQ(Step("expect-text Text_Diamonds 50"), "");
}

TEST_F(MainMenuFlowTest, TheMusicSwitchSilencesTheMusicGroupAndIsSaved) {
    // The test works from whichever state the switch starts in, and each expected value below is
    // derived from it.
    const bool before = SettingsSO::Shared().music;
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\nexpect-active SettingsScreen on\ntap Switch_Music\nframes 2"), "");
    EXPECT_EQ(SettingsSO::Shared().music, !before);
    // Neither -80 nor 0, so a call that leaves the value unwritten fails the comparison.
    float db = 1;
    ui::AudioMixer::GetFloat("MusicVolume", db);
    EXPECT_EQ(db, before ? -80.0f : 0.0f);
    ASSERT_EQ(Step("restart\nwait-scene MainMenu"), "");
    EXPECT_EQ(SettingsSO::Shared().music, !before) << "kept in the save";
    // The second tap comes after the restart, so it starts from the loaded setting and must bring
    // the mixer back to the other level.
    ASSERT_EQ(Step("tap Button_Settings\nframes 5\ntap Switch_Music\nframes 2"), "");
    // db still holds the level from the first tap, the opposite of what is expected now, so an
    // unwritten value fails here as well.
    ui::AudioMixer::GetFloat("MusicVolume", db);
    EXPECT_EQ(db, before ? 0.0f : -80.0f);
}

// Back closes the screen on top, as its cross does, and the map is what remains.
TEST_F(MainMenuFlowTest, BackClosesEachMenuScreen) {
    for (const char* screen : {"Store", "Armies", "Boost", "Settings"}) {
        // One word gives both names: "Store" is opened by Button_Store and shows StoreScreen.
        const std::string name = std::string(screen) + "Screen";
        // Fatal, because the next round has to start from the bare map with its buttons in reach.
        ASSERT_EQ(Step(std::string("tap Button_") + screen + "\nframes 10\nexpect-active " + name +
                       " on\nkey Escape\nframes 12\nexpect-active " + name + " off"),
                  "")
            << screen;
    }
}

TEST_F(MainMenuFlowTest, AVolumeDraggedLowerSetsTheMusicLevelAndIsSavedOnceLetGo) {
    ASSERT_EQ(Step("tap Button_Settings\nframes 10\ndrag Slider_MusicVolume/Slider -200 0\nframes 2"), "");
    const float volume = SettingsSO::Shared().musicVolume;
    EXPECT_LT(volume, 0.9f);
    // Above zero is needed for the decibel check below too, as zero has no finite logarithm.
    EXPECT_GT(volume, 0.0f);
    float db = 1;
    ui::AudioMixer::GetFloat("MusicVolume", db);
    // The slider is linear and the mixer works in decibels: a volume of 0.5 would give 20 *
    // log10(0.5), about -6.02.
    EXPECT_NEAR(db, 20 * std::log10(volume), 0.01f);
    // Saved as the finger lets go, before any quit.
    const auto file = std::filesystem::path(Application::persistentDataPath()) / "PersistantSave" / "SettingsSO.pso";
    // The file is read directly, without a restart, because a quit saves by itself and would hide
    // a save missing at the release.
    const auto text = Quarn::Utils::PersistantSave::SaveFile::Read(file, GameSettings::Current().encryptKey);
    ASSERT_TRUE(text.has_value());
    EXPECT_FLOAT_EQ(nlohmann::json::parse(*text).at("musicVolume").get<float>(), volume);
}

// Both lists come from the settings table: every row shows in the menu's settings and in a
// mission's pause panel, and a change on one is saved and shows on the other.
TEST_F(MainMenuFlowTest, TheMenuAndThePausePanelListEveryRowAndShareTheirChanges) {
    // Builds each row's object name from its control and its name, so a volume row named
    // MusicVolume is looked up as Slider_MusicVolume. A control that is neither a switch nor a
    // volume is expected as Choice_. The checks are not fatal, so one run reports every row that
    // is absent.
    auto expectRows = [&](const std::string& list) {
        for (const SettingRow& row : kSettingRows) {
            const char* kind = row.control == SettingControl::Switch   ? "Switch_"
                               : row.control == SettingControl::Volume ? "Slider_"
                                                                       : "Choice_";
            EXPECT_EQ(Step("expect-active " + list + "/" + kind + row.name + " on"), "") << row.key;
        }
    };
    ASSERT_EQ(Step("tap Button_Settings\nframes 10"), "");
    expectRows("Scroll_Settings/Content/Settings");
    ASSERT_EQ(Step("tap Tab_115\nframes 2"), "");
    EXPECT_EQ(SettingsSO::Shared().textSize, 115);
    // The setting is a percentage and the scale a factor: 115 becomes 1.15.
    EXPECT_FLOAT_EQ(ui::Text::TextScale(), 1.15f);

    ActiveMissionData::levelId = 0;
    ASSERT_EQ(Step("tap Button_Close\nframes 10\ntap Slot_1\nframes 20\ntap Button_Play\nwait-scene GameMap\nframes 10"), "");
    ASSERT_EQ(Step("key Escape\nframes 12"), "");
    expectRows("Settings");
    GameObject* pause = GameObject::Find("Canvas_Pause");
    ASSERT_NE(pause, nullptr);
    for (int size : kTextSizes) {
        // The search starts at the pause canvas, so a tab of the same name elsewhere cannot answer
        // for it.
        const GameObject* tab = pause->FindChild("Content/Sheet/Body/Settings/Choice_TextSize/Tabs/Tab_" + std::to_string(size));
        ASSERT_NE(tab, nullptr) << size;
        // Checks the tabs that must be off as well as the one that must be on: of all the sizes,
        // only Tab_115 may be selected.
        EXPECT_EQ(tab->GetComponent<ui::Toggle>()->isOn(), size == 115) << "the pause panel shows the menu's choice";
    }
    // The change now goes the other way, made in the pause panel and read after a restart on the
    // menu, where the text scale must follow it back to 1.
    ASSERT_EQ(Step("tap Tab_100\nframes 2\nrestart\nwait-scene MainMenu"), "");
    EXPECT_EQ(SettingsSO::Shared().textSize, 100) << "kept in the save";
    EXPECT_FLOAT_EQ(ui::Text::TextScale(), 1.0f);
}

}  // namespace
