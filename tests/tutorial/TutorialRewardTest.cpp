// The lesson's end and skip: what a new player is given, what a player who has finished it
// before is not, what is saved and where the skip leads.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "persistence/PersistantSave.h"
#include "progression/play/ChestManager.h"
#include "startup/SceneLoader.h"
#include "tests/progression/ProgressionFixture.h"
#include "tutorial/TutorialLevelRezult.h"
#include "ui/campaign_screen/ShowLevelRezult.h"

namespace progression_test {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using Quarn::Utils::PersistantSave::PersistantSave;

// Plays the end and the skip of the tutorial against a temporary save folder. The fixture starts
// the save service on its player and sets up one chest type, a result screen and a scene loader. A
// test then finishes or skips the lesson and reads the outcome back from the player, the event
// log, the screen and the disk. The save service, the last chest added and the scene registry are
// static state that outlives a test, so teardown resets them before it deletes the folder.
class TutorialReward : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The test's own name is part of the path, so different tests don't share a folder;
        // remove_all then clears what an interrupted run left there.
        folder = fs::temp_directory_path() /
                 ("realms_tutorial_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        // The data path is redirected before Init, so the save service starts with the temporary
        // folder already in place.
        engine::Application::persistentDataPath(folder.string());
        PersistantSave::ResetForTests();
        PersistantSave::Init(1, "wqxe7093PLMK2461", "PersistantSave", {&player()});

        ChestConfig iron;
        iron.chestType = ChestType::IRON;
        ChestConfigSO::Shared().chestConfigs = {iron};
        Make<ChestManager>("ChestManager");
        BuildResult();
        tutorial = Make<TutorialLevelRezult>("TutorialLevelRezult");
        engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
        loader = Make<SceneLoader>("SceneLoader");
        Frame();  // the result screen registers when it starts
    }
    void TearDown() override {
        ChestManager::lastAdd = ChestType::NONE;
        engine::SceneManager::ClearRegistry();
        PersistantSave::ResetForTests();
        ProgressionTest::TearDown();
        fs::remove_all(folder);
    }
    void BuildResult() {
        auto* result = Make<ShowLevelRezult>("LevelRezult");
        result->canvas = GameObject::Create("Canvas_Rezult");
        // Hidden at first, so an active canvas later shows that the call under test opened the
        // result.
        result->canvas->SetActive(false);
        result->gemZone = GameObject::Create("GemZone");
        result->victoryTitle = GameObject::Create("Victory");
        result->defeatTitle = GameObject::Create("Defeat");
        result->gemText = GameObject::Create("GemText")->AddComponent<engine::ui::Text>();
        screen = result;
    }
    bool Saved() const {
        // Pending writes are waited for first; otherwise a save still under way would be taken for
        // no save.
        PersistantSave::WaitForWrites();
        return fs::exists(PersistantSave::GetPersistantPath(player()));
    }
    // The tutorial's own events, leaving out the chest's and the user properties.
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> out;
        // Leaving off the first letter lets the search match both "Tutorial" and "tutorial".
        for (const auto& e : Events())
            if (e.find("utorial") != std::string::npos) out.push_back(e);
        return out;
    }
    size_t Chests() const { return player().userChestData.size(); }

    fs::path folder;
    ShowLevelRezult* screen = nullptr;
    TutorialLevelRezult* tutorial = nullptr;
    SceneLoader* loader = nullptr;
};

TEST_F(TutorialReward, AFirstFinishGivesThirtyDiamondsAndAnIronChestAndSaves) {
    // Starting at 4 tells adding from setting: 4 + 30 gives 34, while an overwrite would give 30.
    player().diamonds(4);
    tutorial->ShowTutorialResult();
    EXPECT_TRUE(player().tutorialComplete);
    EXPECT_EQ(player().diamonds(), 34);
    ASSERT_EQ(Chests(), 1u);
    EXPECT_EQ(player().userChestData[0].chestType, ChestType::IRON);
    EXPECT_EQ(ChestManager::lastAdd, ChestType::IRON);
    EXPECT_TRUE(screen->canvas->activeSelf());
    EXPECT_TRUE(screen->victoryTitle->activeSelf());
    EXPECT_TRUE(screen->gemZone->activeSelf());
    EXPECT_EQ(screen->gemText->text, "+30");
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"TutorialComplete"});
    EXPECT_TRUE(Logged("Tutorial complete!"));
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(loader->loading()) << "the result's own button leaves";
}

TEST_F(TutorialReward, FinishingItAgainGivesNothing) {
    tutorial->ShowTutorialResult();
    // The first finish's write must land before the folder goes, or it could recreate the file
    // afterwards and Saved() would be true without a second save.
    PersistantSave::WaitForWrites();
    fs::remove_all(folder);
    ChestManager::lastAdd = ChestType::STEEL;  // what the first finish would leave is overwritten

    tutorial->ShowTutorialResult();
    EXPECT_EQ(player().diamonds(), 30);
    EXPECT_EQ(Chests(), 1u);
    EXPECT_EQ(ChestManager::lastAdd, ChestType::NONE);
    EXPECT_FALSE(screen->gemZone->activeSelf());
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"TutorialComplete", "Second_TutorialComplete"}));
    EXPECT_TRUE(Logged("Second tutorial complete!"));
    EXPECT_FALSE(Saved());
}

TEST_F(TutorialReward, SkippingTwiceOnANewProfileGrantsThenLeaves) {
    tutorial->SkipTutorial();
    EXPECT_TRUE(player().tutorialComplete);
    EXPECT_EQ(player().diamonds(), 30);
    EXPECT_EQ(Chests(), 1u);
    EXPECT_EQ(ChestManager::lastAdd, ChestType::IRON);
    // The first press grants the reward without an event; TutorialSkip is sent by the second
    // press, the one that leaves.
    EXPECT_TRUE(TutorialEvents().empty());
    EXPECT_FALSE(screen->canvas->activeSelf()) << "the first press stays on the screen";
    EXPECT_FALSE(loader->loading());

    fs::remove_all(folder);
    tutorial->SkipTutorial();
    EXPECT_EQ(player().diamonds(), 30) << "granted once";
    EXPECT_EQ(Chests(), 1u);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"TutorialSkip"});
    EXPECT_TRUE(Logged("Tutorial skiped!"));
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(loader->loading());
}

TEST_F(TutorialReward, AFullChestListShowsNoChestThatWasNotAdded) {
    // Three chests fill the list, so the reward's chest finds no room: the count stays 3 and
    // lastAdd is NONE, while the 30 diamonds and the completed flag are still given.
    player().userChestData = {ChestData{ChestType::IRON, {}}, ChestData{ChestType::IRON, {}}, ChestData{ChestType::IRON, {}}};
    tutorial->ShowTutorialResult();
    EXPECT_EQ(Chests(), 3u);
    EXPECT_EQ(ChestManager::lastAdd, ChestType::NONE);
    EXPECT_EQ(player().diamonds(), 30);
    EXPECT_TRUE(player().tutorialComplete);
}

}  // namespace
}  // namespace progression_test
