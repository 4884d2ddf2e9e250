// The console's headless scripts, the ones used to look at each panel, run to their end
// through the built program: every tap reaches its control and every expectation holds.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/Support.h"

namespace {

class ConsoleScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(ConsoleScripts, RunToTheEndOnTheMainMenu) {
    test::Scratch dir;
    const std::string script = std::string(REALMS_CONSOLE_SCRIPTS) + "/" + GetParam() + ".txt";
    const test::Run run = test::Realms(dir, "play --headless --seed 1 --size 540x960 --scene MainMenu --data-dir " +
                                                (dir / "data").string() + " --script " + script + " --out " +
                                                (dir / "panel.png").string());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "panel.png"));
}

INSTANTIATE_TEST_SUITE_P(Panels, ConsoleScripts, ::testing::Values("pinpad", "log", "profile", "cheats", "state"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
