// Where the console can be reached, and how it closes.

#include "engine/ui/BackHandler.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/OpenDebuger.h"

namespace console_test {
namespace {

TEST_F(ConsoleTest, EscapeClosesTheTopmostLayerAndOtherScenesHideTheWay) {
    EXPECT_TRUE(Active("OpenDebuger"));  // "MainMenu" is in reach
    Part("Console")->SetActive(true);
    Part("PinPad")->SetActive(true);
    ASSERT_TRUE(engine::ui::BackHandler::HandleBack());  // the pad is the newest layer
    EXPECT_FALSE(Active("PinPad"));
    EXPECT_TRUE(Active("Console"));
    ASSERT_TRUE(engine::ui::BackHandler::HandleBack());
    EXPECT_FALSE(Active("Console"));
    Frame();
    EXPECT_TRUE(Active("OpenDebuger"));

    // In another scene the hidden steps take no taps, and an open console closes.
    OpenDebuger::instance->SetCheck(0);
    Part("Console")->SetActive(true);
    engine::SceneManager::LoadSceneImmediate("Title");
    Frame();
    EXPECT_FALSE(Active("OpenDebuger"));
    EXPECT_FALSE(Active("Console"));
    EXPECT_FALSE(OpenDebuger::instance->Check() || OpenDebuger::instance->checks[0]);
    engine::SceneManager::LoadSceneImmediate("MainMenu");
    Frame();
    EXPECT_TRUE(Active("OpenDebuger"));
    // The console survived both scene changes, once.
    EXPECT_EQ(scenes::console::EnsureDebugTools(), root);
}

}  // namespace
}  // namespace console_test
