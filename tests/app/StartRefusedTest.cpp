// Starts the built program refuses, with one line and a non-zero exit, leaving the player's
// saves alone: a second copy on a data folder another copy holds, and settings the saves cannot
// be read with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/DataFolderLock.h"
#include "tests/app/Support.h"

namespace {

using test::Lines;
using test::Realms;
using test::Scratch;

// Each test runs the built program as a child process on a scratch data folder, makes one start
// fail, and then checks the exit code, the message on stderr and the state of the save folder. A
// successful start on the same folder, before or after the refused one, shows that the refusal
// comes from the condition under test and not from the command line.
TEST(StartRefused, ASecondCopyOnTheSameDataFolderSaysSoAndExitsNonZero) {
    Scratch dir;
    const std::string data = (dir / "data").string();
    // The test process itself holds the lock, so the child meets a folder already taken without a
    // second game having to be timed.
    persistence::DataFolderLock running;  // the first copy
    std::string error;
    ASSERT_TRUE(running.Acquire(data, error)) << error;
    const auto run = Realms(dir, "play --headless --frames 5 --size 108x192 --data-dir " + data);
    EXPECT_NE(run.code, 0);
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("another copy of the game is running on the data folder " + data), std::string::npos) << run.err;
    EXPECT_FALSE(test::fs::exists(dir / "data" / "PersistantSave")) << "the second copy touched nothing";

    running.Release();
    const auto alone = Realms(dir, "play --headless --frames 5 --size 108x192 --data-dir " + data);
    EXPECT_EQ(alone.code, 0) << alone.err;
}

TEST(StartRefused, SettingsThatWouldMakeTheSavesUnreadableStopTheStartAndTouchNothing) {
    // The first two are well-formed JSON that change a value the saves depend on; the third is cut
    // off and does not parse.
    const char* overrides[] = {R"({"encryptKey":"abcde"})", R"({"hashSalt":"five"})", R"({"encryptKey":)"};
    for (const char* settings : overrides) {
        SCOPED_TRACE(settings);
        Scratch dir;
        const std::string data = (dir / "data").string();
        ASSERT_EQ(Realms(dir, "play --headless --frames 5 --size 108x192 --data-dir " + data).code, 0);
        const test::fs::path save = dir / "data" / "PersistantSave" / "PlayerDataSO.pso";
        const std::string before = test::ReadAll(save);
        // ReadAll gives an empty string for a missing file, so without this check two missing
        // saves would compare as equal below.
        ASSERT_FALSE(before.empty());
        auto entries = [&] {
            std::vector<std::string> names;
            for (const auto& e : test::fs::directory_iterator(save.parent_path())) names.push_back(e.path().filename());
            // Directory iteration has no set order, so the names are sorted before the two
            // listings are compared.
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> filesBefore = entries();
        // Written only after the first start has made a save with the shipped settings, so there
        // is something to lose.
        dir.Write("data/settings.json", settings);

        const auto run = Realms(dir, "play --headless --frames 5 --size 108x192 --data-dir " + data);
        EXPECT_NE(run.code, 0);
        const auto lines = Lines(run.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("the save files cannot be read with these settings"), std::string::npos) << run.err;
        EXPECT_EQ(test::ReadAll(save), before);
        EXPECT_EQ(entries(), filesBefore) << "nothing kept aside, added or removed";
    }
}

}  // namespace
