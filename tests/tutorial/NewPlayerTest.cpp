// A new player's whole path, headless through the built program, from an empty data folder to
// a second launch (scripts/new_player.txt): the lesson and its reward, mission 1 won, a chest
// opened and a card upgraded, cloud saving on, quit and started again. The script checks the
// screens; this checks what was stored: the save files, the cloud slot and the analytics.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "services/game_services/SlotFolder.h"
#include "tests/app/Support.h"

namespace {

using nlohmann::json;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The progress both places must hold after the run.
void ExpectProgress(const json& player, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(player.value("tutorialComplete", false), true);
    EXPECT_EQ(player.value("_lastLevel", 0), 1) << "mission 2 open";
    EXPECT_EQ(player.value("_diamonds", 0), 35) << "30 from the lesson, 10 from mission 1, 5 spent";
    ASSERT_TRUE(player.contains("userCardData"));
    EXPECT_EQ(player["userCardData"][0].value("level", 0), 1) << "the villager card upgraded";
    EXPECT_EQ(player["userChestData"].size(), 1u) << "the lesson's chest opened, mission 1's kept";
    EXPECT_EQ(player.value("useGoogleAuth", false), true);
}

TEST(NewPlayer, FromAFirstLaunchThroughTheLessonAndMissionOneToASecondLaunch) {
    test::Scratch dir;
    const std::string data = (dir / "data").string();
    const test::Run run = test::Realms(dir, "play --headless --seed 1 --size 108x192 --data-dir " + data + " --script " +
                                                std::string(REALMS_TUTORIAL_SCRIPTS) + "/new_player.txt");
    ASSERT_EQ(run.code, 0) << run.err;

    const test::Run dump = test::Realms(dir, "save dump " + data + "/PersistantSave/PlayerDataSO.pso --data-dir " + data);
    ASSERT_EQ(dump.code, 0) << dump.err;
    const std::string saved = dump.out.substr(0, dump.out.find('\n'));
    ExpectProgress(json::parse(saved), "the save file");
    EXPECT_NE(dump.out.find("digest: matches"), std::string::npos) << dump.out;

    const services::SlotAnswer slot = services::SlotFolder(data + "/cloud").Read("Save");
    ASSERT_EQ(slot.status, services::SavedGameRequestStatus::Success) << slot.message;
    ExpectProgress(json::parse(std::string(slot.data.begin(), slot.data.end())), "the cloud slot");

    const std::string analytics = test::ReadAll(dir / "data" / "analytics.jsonl");
    EXPECT_EQ(Count(analytics, "\"Tutorial_Start\""), 1);
    EXPECT_EQ(Count(analytics, "\"TutorialComplete\""), 1);
    EXPECT_EQ(Count(analytics, "\"Second_TutorialComplete\"") + Count(analytics, "\"TutorialSkip\""), 0);
}

}  // namespace
