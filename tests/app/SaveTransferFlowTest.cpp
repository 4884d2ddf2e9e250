// The settings' export and import of the save on the desktop, tapped as a player taps them:
// the export lands in the download folder and the card says where; an import finds the newest
// export there, refuses a file that is not a save with its reason, asks before it replaces the
// progress, and opens the game again on the imported progress with the old kept aside.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "persistence/GameSettings.h"
#include "persistence/MissionSave.h"
#include "persistence/SaveFile.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/app/ScriptedTest.h"

namespace {

namespace fs = std::filesystem;

class SaveTransferFlowTest : public test::ScriptedTest<> {
protected:
    SaveTransferFlowTest() : ScriptedTest({108, 192, 5}) {}
    void SetUp() override {
        downloads = dir / "Downloads";
        ::setenv("XDG_DOWNLOAD_DIR", downloads.c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(Launch());
        PlayerDataSO::Shared().tutorialComplete = true;
        PlayerDataSO::Shared().diamonds(30);
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10\ntap Button_Settings\nframes 10"), "");
    }
    void TearDown() override {
        End(5);
        ::unsetenv("XDG_DOWNLOAD_DIR");
    }
    // Taps a control of the card, scrolled into view first.
    std::string Tap(const std::string& name) { return Step("wheel Scroll_Settings -40\nframes 3\ntap " + name + "\nframes 3"); }
    std::string Status() {
        std::string text;
        app::ShownText(app::FindObject("Panel_Transfer/Text_Status", true), text);
        return text;
    }
    bool Asking() { return app::FindObject("Panel_ConfirmImport", true)->activeSelf(); }
    std::vector<fs::path> Exports() const {
        std::vector<fs::path> files;
        if (fs::exists(downloads))
            for (const auto& e : fs::directory_iterator(downloads)) files.push_back(e.path());
        return files;
    }
    fs::path downloads;
};

TEST_F(SaveTransferFlowTest, ExportThenImportAskedBeforeItReplacesTheProgress) {
    ASSERT_EQ(Tap("Button_Import"), "");
    EXPECT_EQ(Status(), "No exported save was found in " + downloads.string() +
                            ". Put the file exported on the other device there and try again.");

    ASSERT_EQ(Tap("Button_Export"), "");
    // Written off the frame: the card says so a few frames later.
    for (int frame = 0; frame < 300 && Status().rfind("Your save is exported", 0) != 0; ++frame) {
        ASSERT_EQ(Step("frames 1"), "");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(Exports().size(), 1u);
    const fs::path exported = Exports().front();
    EXPECT_EQ(exported.filename().string().rfind("realms-save-", 0), 0u);
    EXPECT_EQ(Status(), "Your save is exported to " + exported.string() + ".");

    // Progress made after the export, saved.
    PlayerDataSO::Shared().diamonds(500);
    ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10\ntap Button_Settings\nframes 10"), "");

    // A newer file that is not a save is refused, and nothing is asked.
    const fs::path junk = downloads / "realms-save-zzz.realms";
    dir.Write("Downloads/realms-save-zzz.realms", "not a save at all");
    fs::last_write_time(junk, fs::last_write_time(exported) + std::chrono::seconds(5));
    ASSERT_EQ(Tap("Button_Import"), "");
    EXPECT_EQ(Status(), "This file is not a Realms save.");
    EXPECT_FALSE(Asking());
    fs::remove(junk);

    // Asked, and called off: nothing changes.
    ASSERT_EQ(Tap("Button_Import"), "");
    ASSERT_TRUE(Asking());
    ASSERT_EQ(Tap("Button_Cancel"), "");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 500);

    // Asked, and taken: the game opens again on the exported progress, the later kept aside
    // with the mission it had in play.
    using Quarn::Utils::PersistantSave::MissionSave;
    ASSERT_TRUE(MissionSave::Write(R"({"mission":"of the later progress"})"));
    ASSERT_EQ(Tap("Button_Import"), "");
    ASSERT_EQ(Tap("Button_Replace"), "");
    ASSERT_EQ(Step("seconds 2\nwait-scene MainMenu\nframes 10"), "");
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 30);
    EXPECT_FALSE(app::FindObject("SettingsScreen", true)->activeSelf()) << "the menu opened anew";
    const fs::path saves = dir / "data" / "PersistantSave";
    const std::string& key = GameSettings::Current().encryptKey;
    using Quarn::Utils::PersistantSave::SaveFile;
    EXPECT_EQ(SaveFile::Read(saves / "PlayerDataSO.pso", key), PlayerDataSO::Shared().ToJson());
    int kept = 0;
    for (const auto& e : fs::directory_iterator(saves)) {
        if (e.path().filename().string().rfind("PlayerDataSO.pso.before-import-", 0) != 0) continue;
        ++kept;
        EXPECT_NE(SaveFile::Read(e.path() / "PlayerDataSO.pso", key)->find("\"_diamonds\":500"), std::string::npos);
        EXPECT_EQ(SaveFile::Read(e.path() / "SavedMission.pso", key), R"({"mission":"of the later progress"})");
    }
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(fs::exists(MissionSave::DataPath())) << "no mission of the old progress to continue";
}

}  // namespace
