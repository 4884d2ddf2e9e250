// The program's command line as its help describes it: --version and --help after any command
// and common option, the save group's help, --lang, and an installed tree without its assets,
// which stops at once with the one line naming where it looked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "tests/app/RunProgram.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(CommandLine, VersionAndHelpWorkAfterAnyCommandAndCommonOption) {
    const std::string version = engine::Application::version() + "\n";
    for (const char* args : {"--version", "play --version", "--seed 1 --version", "play --headless --version",
                             "sim --version", "save dump --version", "--data-dir /nonexistent shot --version"}) {
        const test::Outcome run = test::Realms(args);
        EXPECT_EQ(run.code, 0) << args << ": " << run.output;
        EXPECT_EQ(run.output, version) << args;
    }
    for (const char* args : {"--help", "play --help", "--seed 1 --help", "sim --help", "save dump --help"}) {
        const test::Outcome run = test::Realms(args);
        EXPECT_EQ(run.code, 0) << args << ": " << run.output;
        EXPECT_NE(run.output.find("usage: realms"), std::string::npos) << args << ": " << run.output;
    }
}

TEST(CommandLine, TheSaveGroupListsItsCommands) {
    test::Outcome run = test::Realms("save --help");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("dump"), std::string::npos) << run.output;
    run = test::Realms("save");
    EXPECT_EQ(run.code, 2) << "a group alone is bad usage: " << run.output;
    EXPECT_NE(run.output.find("dump"), std::string::npos) << run.output;
    run = test::Realms("sav --help");
    EXPECT_EQ(run.code, 2) << run.output;
}

// --lang takes the languages the game has, and names them when it is given another.
TEST(CommandLine, LangTakesAShippedLanguageAndNamesThemOtherwise) {
    test::ScratchDir dir;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    for (const char* code : {"en", "ru", "qps"}) {
        const test::Outcome run = test::Realms(std::string("play --headless --frames 2 --lang ") + code + data);
        EXPECT_EQ(run.code, 0) << code << ": " << run.output;
    }
    const test::Outcome run = test::Realms("play --headless --frames 2 --lang xx" + data);
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("no language 'xx' in the game (en, ru, or qps)"), std::string::npos) << run.output;
}

// The program copied into a prefix without share/realms, outside any build tree.
TEST(CommandLine, AnInstalledTreeWithoutItsAssetsStopsWithTheFoldersSearched) {
    test::ScratchDir dir;
    fs::create_directories(dir.path() / "prefix/bin");
    const fs::path exe = dir.path() / "prefix/bin/realms";
    std::error_code ec;
    fs::create_hard_link(REALMS_BINARY, exe, ec);
    if (ec) fs::copy_file(REALMS_BINARY, exe);
    const std::string env = "cd " + dir.path().string() + " && env -u REALMS_ASSETS " + exe.string();
    auto run = [&](const std::string& args) {
        // The copy runs, and the shell ends with its status before the line's own program.
        return test::Realms("", env + " " + args + " --data-dir " + (dir.path() / "data").string() + " 2>&1; exit $? ||");
    };

    for (const char* args : {"play --headless --frames 5", "shot Title --out x.png", "sim --mission 1 --runs 1",
                             "check-balance"}) {
        const test::Outcome out = run(args);
        EXPECT_EQ(out.code, 2) << args << ": " << out.output;
        EXPECT_NE(out.output.find("No assets folder found; searched: " + (dir.path() / "prefix/bin/../share/realms").string()),
                  std::string::npos)
            << args << ": " << out.output;
    }
    EXPECT_EQ(run("--version").code, 0);
    EXPECT_EQ(run("play --help").code, 0);
    // A save read with its key runs without assets (it answers on the file: here it is
    // missing); with its salt too it needs nothing of the settings at all.
    test::Outcome dump = run("save dump nothing.pso --key 0123456789abcdef");
    EXPECT_NE(dump.output.find("nothing.pso does not exist"), std::string::npos) << dump.output;
    dump = run("save dump nothing.pso --key 0123456789abcdef --salt 5");
    EXPECT_NE(dump.output.find("nothing.pso does not exist"), std::string::npos) << dump.output;
    EXPECT_EQ(dump.output.find("No assets folder found"), std::string::npos) << dump.output;
    // The installed game's maps are never rewritten by default.
    EXPECT_EQ(run("make-maps").code, 2);
    EXPECT_EQ(run("make-maps --out " + (dir.path() / "maps").string()).code, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "maps"));
}

}  // namespace
