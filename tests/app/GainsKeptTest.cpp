// Every gain a player sees is on disk before it is shown: the game is killed right after each
// one (the script's `kill`: nothing saved on the way out, as a crash) and the relaunch finds it.
// Also the purchase, whose store must never be told "complete" before its credit is saved, and
// a second copy of the game refused on the same data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "balance/ChestConfigSO.h"
#include "balance/MissionListSO.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/files/AtomicFile.h"
#include "monetization/MenuRewardAdsButton.h"
#include "persistence/DataFolderLock.h"
#include "progression/play/ChestManager.h"
#include "progression/records/PlayerDataSO.h"
#include "startup/SceneLoader.h"
#include "tests/app/ScriptedTest.h"

namespace {

using namespace engine;

class GainsKeptTest : public test::ScriptedTest<> {
protected:
    GainsKeptTest() : ScriptedTest({108, 192, 3}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        // A returning player: the tutorial done and saved.
        PlayerDataSO::Shared().tutorialComplete = true;
        ASSERT_EQ(Step("restart\nwait-scene MainMenu\nframes 10"), "");
    }
    void TearDown() override { End(3); }
    // Killed as a crash kills, launched again; the save files are loaded by then.
    void Kill() { ASSERT_EQ(Step("kill\nwait-scene MainMenu\nframes 5"), ""); }
};

TEST_F(GainsKeptTest, TheKillStepSavesNothingOnTheWayOut) {
    PlayerDataSO::Shared().diamonds(77);  // in memory only: no gain saved it
    ASSERT_EQ(Step("kill\nwait-scene MainMenu"), "");
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
    PlayerDataSO::Shared().diamonds(77);
    ASSERT_EQ(Step("restart\nwait-scene MainMenu"), "");
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 77) << "a quit saves";
}

// The quit, its disabling and its destruction of every object: one write of the one save file
// that changed, counted as the writer stages the files.
TEST_F(GainsKeptTest, AQuitWritesOnceAndOnlyTheSaveThatChanged) {
    std::mutex mutex;
    std::vector<std::string> staged;
    files::StagedFile::SetStepHook([&](files::CommitStep step, const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        if (step == files::CommitStep::Staged && name.find(".pso") != std::string::npos) {
            std::lock_guard lock(mutex);
            staged.push_back(name);
        }
        return true;
    });
    PlayerDataSO::Shared().diamonds(21);
    const std::string error = Step("restart\nwait-scene MainMenu");
    files::StagedFile::SetStepHook(nullptr);
    ASSERT_EQ(error, "");
    EXPECT_EQ(staged, (std::vector<std::string>{"PlayerDataSO.pso", "PlayerDataSO.pso.hash"}));
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 21);
}

TEST_F(GainsKeptTest, AFirstWinIsSavedBeforeItsResultShows) {
    const int32_t gems = MissionListSO::Shared().mission.at(0).gems;
    ActiveMissionData::levelId = 0;
    SceneLoader::instance->LoadScene("GameMap");
    ASSERT_EQ(Step("wait-scene GameMap\nframes 5"), "");
    ASSERT_TRUE(MissionController::controller);
    MissionController::controller->MissionSuccess();
    ASSERT_EQ(Step("frames 2"), "");
    ASSERT_NO_FATAL_FAILURE(Kill());
    EXPECT_EQ(PlayerDataSO::Shared().lastLevel(), 1);
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), gems);
}

TEST_F(GainsKeptTest, ABoughtPackIsSavedBeforeThePurchaseCompletes) {
    ASSERT_EQ(Step("tap Button_Store\nframes 10\ntap Packs/Pack/Button_Buy\nframes 5\n"
                   "tap SandboxPurchase/Panel/Buttons/Confirm\nseconds 2"),
              "");
    ASSERT_EQ(PlayerDataSO::Shared().diamonds(), 50);
    ASSERT_NO_FATAL_FAILURE(Kill());
    ASSERT_EQ(Step("seconds 2"), "");  // the store's pending purchases come back now, if any
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 50) << "credited once, and kept";
}

TEST_F(GainsKeptTest, AnOpenedChestIsSavedBeforeItsRewardShows) {
    for (ChestConfig& config : ChestConfigSO::Shared().chestConfigs)
        if (config.chestType == ChestType::IRON) {
            config.secondForOpen = 0;
            config.diamondDropChange = 0;
            config.maxCards = 2;
            config.cardDropConfigs = {{ArmiesType::SWORDMAN, 2, 1}};
        }
    ASSERT_TRUE(ChestManager::instance);
    ASSERT_TRUE(ChestManager::instance->AddChest(ChestType::IRON));
    const int32_t last = static_cast<int32_t>(PlayerDataSO::Shared().userChestData.size()) - 1;
    ChestManager::instance->StartOpenChest(last);
    ASSERT_EQ(Step("frames 2"), "");
    ASSERT_NO_FATAL_FAILURE(Kill());
    const PlayerDataSO& player = PlayerDataSO::Shared();
    EXPECT_EQ(player.userChestData.size(), static_cast<size_t>(last)) << "the chest is gone";
    int32_t swordmen = 0;
    for (const CardData& card : player.userCardData)
        if (card.armiesType == ArmiesType::SWORDMAN) swordmen = card.cardsCount;
    EXPECT_EQ(swordmen, 2);
}

TEST_F(GainsKeptTest, AnUpgradedCardIsSavedBeforeTheScreenShowsIt) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    player.userCardData[0].cardsCount = 2;
    player.diamonds(5);
    ASSERT_EQ(Step("tap Button_Armies\nframes 10\ntap ActiveSlot_0/Card\ntap Button_Update\nframes 2"), "");
    ASSERT_NO_FATAL_FAILURE(Kill());
    EXPECT_EQ(PlayerDataSO::Shared().userCardData.at(0).level, 1);
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 0);
}

TEST_F(GainsKeptTest, BoughtBoostsAreSavedBeforeTheStoreShowsThem) {
    PlayerDataSO::Shared().diamonds(100);
    ASSERT_EQ(Step("tap Button_Boost\nframes 10\ntap Scroll_Boosts/Content/BoostRow/Trailing/Button_Plus\n"
                   "tap Scroll_Boosts/Content/BoostRow/Trailing/Button_Plus\ntap Button_Buy\nframes 2"),
              "");
    ASSERT_NO_FATAL_FAILURE(Kill());
    EXPECT_EQ(PlayerDataSO::Shared().boostInventory.size(), 2u);
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 80);
}

TEST_F(GainsKeptTest, AVideosDiamondsAreSavedBeforeTheBalanceShowsThem) {
    GameObject* button = GameObject::Find("Button_Video");
    ASSERT_TRUE(button);
    auto* video = button->GetComponent<MenuRewardAdsButton>();
    ASSERT_TRUE(video);
    video->AddReward();
    const int32_t diamonds = PlayerDataSO::Shared().diamonds();
    ASSERT_GT(diamonds, 0);
    ASSERT_NO_FATAL_FAILURE(Kill());
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), diamonds);
}

// A save that stops reading: the relaunch loads the one before it and the menu says so.
TEST_F(GainsKeptTest, ADamagedSaveFallsBackAndTheMenuTellsThePlayer) {
    PlayerDataSO::Shared().diamonds(9);
    ASSERT_EQ(Step("restart\nwait-scene MainMenu"), "");
    PlayerDataSO::Shared().diamonds(10);
    ASSERT_EQ(Step("restart\nwait-scene MainMenu"), "");
    std::ofstream(std::filesystem::path(Application::persistentDataPath()) / "PersistantSave" / "PlayerDataSO.pso",
                  std::ios::trunc);
    ASSERT_NO_FATAL_FAILURE(Kill());
    // The generation before the damaged pair: the save before the last one.
    EXPECT_EQ(PlayerDataSO::Shared().diamonds(), 9);
    EXPECT_EQ(Step("expect-active Popup_Info on\n"
                   "expect-text Popup_Info/Frame/Text Your last save could not be read; the one before it was loaded\n"
                   "tap Popup_Info/Frame/Button_Ok\nframes 20\nexpect-active Popup_Info off"),
              "");
}

// No generation reads: the game starts anew, on the lesson's map, and says so there.
TEST_F(GainsKeptTest, WhenNoSaveReadsTheLessonsMapSaysTheGameStartsAnew) {
    const std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()) / "PersistantSave";
    for (const char* file : {"PlayerDataSO.pso", "PlayerDataSO.pso.prev"}) std::ofstream(folder / file, std::ios::trunc);
    ASSERT_EQ(Step("kill\nwait-scene Map_Tutorial\nframes 5"), "");
    EXPECT_FALSE(PlayerDataSO::Shared().tutorialComplete);
    EXPECT_EQ(Step("expect-text Popup_Info/Frame/Text Your save could not be read; the game starts anew"), "");
}

TEST_F(GainsKeptTest, ASecondCopyOnTheSameDataFolderIsRefused) {
    persistence::DataFolderLock second;
    std::string error;
    EXPECT_FALSE(app::ReadyToStart(second, error));
    EXPECT_EQ(error, "another copy of the game is running on the data folder " + Application::persistentDataPath());
}

}  // namespace
