// `realms play --headless` end to end through the built program, run from "/" on empty data
// folders: the start-up to the tutorial map with a picture of it, one line and exit status 1 for
// every kind of step that cannot be done, and the same tree for the same seed and script.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/app/Support.h"

namespace {

using test::Lines;
using test::Realms;
using test::Scratch;

// Tells a picture from a missing, cut or different file by two tests: more than 100 bytes, and the
// eight-byte PNG signature at the start. The size floor turns down a file that ends soon after its
// signature; the image itself is not decoded.
bool IsPng(const test::fs::path& file) {
    const std::string bytes = test::ReadAll(file);
    return bytes.size() > 100 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

TEST(HeadlessPlay, StartsUpFromAnEmptyDataFolderToTheTutorialMapAndCapturesIt) {
    Scratch dir;
    // Two different files, so the script's shot step and the --out option are each shown to write
    // a picture of their own.
    const std::string shot = (dir / "map.png").string(), last = (dir / "last.png").string();
    const std::string script = dir.Write("start.txt",
                                         "# the start-up, as on a first launch\n"
                                         "wait-scene Map_Tutorial\n"
                                         "expect-active SceneLoader/LoadingScreen off\n"
                                         "shot " + shot + "\n");
    const auto run = Realms(dir, "play --headless --size 108x192 --data-dir " + (dir / "data").string() +
                                     " --script " + script + " --out " + last);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(IsPng(shot));
    EXPECT_TRUE(IsPng(last));
    // The quit at the end saved as a quit does.
    EXPECT_TRUE(test::fs::exists(dir / "data" / "PersistantSave")) << run.err;
}

TEST(HeadlessPlay, AStepThatCannotBeDoneStopsTheRunWithItsLine) {
    struct Case {
        const char* script;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"tap NoSuchThing\n", 1, "no object 'NoSuchThing'"},
        {"wait-scene Map_Tutorial\n# the loading screen is gone by now\ntap LoadingScreen\n", 3,
         "'SceneLoader/LoadingScreen' is not active"},
        {"wait-scene Map_Tutorial\nexpect-text Page/Title Kingdoms\n", 2, "shows \"Realms\", expected \"Kingdoms\""},
        {"wait-scene Map_Tutorial\nexpect-active Page/Title off\n", 2, "is active, expected off"},
        {"wait-scene GameMap 0.5\n", 1, "scene 'GameMap' not reached within 0.5 s"},
        {"frames 2\nbounce 3\n", 2, "unknown step 'bounce'"},
        {"seconds soon\n", 1, "S must be a number"},
        {"tapat 10\n", 1, "usage: tapat X Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A new folder for each case keeps every run a first launch, which is what leads to
        // Map_Tutorial.
        Scratch dir;
        const std::string script = dir.Write("fails.txt", c.script);
        const auto run = Realms(dir, "play --headless --size 108x192 --data-dir " + (dir / "data").string() + " --script " + script);
        EXPECT_EQ(run.code, 1);
        const std::string expected = script + ":" + std::to_string(c.line) + ": ";
        int named = 0;
        std::string line;
        // Only lines that begin with the script's path are counted, so other output on the error
        // stream is let through while a second report of the failure is not.
        for (const auto& l : Lines(run.err))
            if (l.rfind(script + ":", 0) == 0) {
                ++named;
                line = l;
            }
        EXPECT_EQ(named, 1) << run.err;
        // rfind from position 0 can match only at the start, which makes this a starts-with test.
        EXPECT_EQ(line.rfind(expected, 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

TEST(HeadlessPlay, TheSameSeedAndScriptPrintTheSameTree) {
    Scratch dir;
    const std::string script = dir.Write("tree.txt", "wait-scene Map_Tutorial\nseconds 1.5\ntree\n");
    std::string first;
    for (int i = 0; i < 2; ++i) {
        // data0 and data1 keep the runs apart; on a shared folder the second would load what the
        // first saved and not start alike.
        const auto run = Realms(dir, "play --headless --seed 42 --size 108x192 --data-dir " +
                                         (dir / ("data" + std::to_string(i))).string() + " --script " + script);
        ASSERT_EQ(run.code, 0) << run.err;
        // Without this, two runs that printed no tree at all would compare equal.
        ASSERT_NE(run.out.find("Canvas/Content/Page/Title  on  -  "), std::string::npos) << run.out;
        // The on-screen log shows wall-clock times (the configuration's last fetch), which no
        // seed decides; everything else must match line for line.
        std::string tree;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("DebugLog/", 0) != 0) tree += line + "\n";
        if (i == 0) first = tree;
        else EXPECT_EQ(tree, first);
    }
}

TEST(HeadlessPlay, SceneOpensAMissionOnceTheServicesHaveStarted) {
    Scratch dir;
    // A limit of 0 seconds leaves no time to wait, so the mission must already be open when the
    // script's first step runs.
    const std::string script = dir.Write("mission.txt", "wait-scene GameMap 0\n");
    const auto run = Realms(dir, "play --headless --size 108x192 --scene GameMap --mission 2 --data-dir " +
                                     (dir / "data").string() + " --script " + script + " --out " + (dir / "m.png").string());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(IsPng(dir / "m.png"));

    const auto bad = Realms(dir, "play --headless --scene Nowhere --data-dir " + (dir / "data").string());
    // Status 2 sets a wrong argument apart from status 1, which a failed script step gives.
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("unknown scene 'Nowhere'"), std::string::npos) << bad.err;
}

}  // namespace
