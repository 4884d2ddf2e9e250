// The tutorial's headless scripts, the ones used to look at its screens, run to their end
// through the built program from an empty data folder: every tap reaches its control (none is
// covered by a hint that should not be there) and every expectation holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/Support.h"

namespace {

class TutorialScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(TutorialScripts, RunToTheEndFromAFirstLaunch) {
    test::Scratch dir;
    const std::string script = std::string(REALMS_TUTORIAL_SCRIPTS) + "/" + GetParam() + ".txt";
    const test::Run run = test::Realms(dir, "play --headless --seed 1 --size 540x960 --data-dir " + (dir / "data").string() +
                                                " --script " + script + " --out " + (dir / "last.png").string());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "last.png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScripts, ::testing::Values("tutorial_map", "tutorial_lesson", "tutorial_skip"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
