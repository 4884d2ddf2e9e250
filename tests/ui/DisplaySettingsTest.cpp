// The display settings: the text size scales every label through the engine's text scale, and
// F11 or Alt+Return switch fullscreen as the settings switch does, remembered in the settings.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/DisplaySettings.h"
#include "ui/SettingController.h"

namespace {

using engine::GameObject;
using engine::ui::Input;
using engine::ui::KeyCode;
using engine::ui::Text;

class DisplaySettingsTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        settings = GameObject::Create("Settings")->AddComponent<SettingController>();
        GameObject::Create("Display")->AddComponent<DisplaySettings>();
    }
    void TearDown() override {
        Text::SetTextScale(1.0f);
        engine::Screen::fullScreen(false);
        SettingsSO::Shared() = SettingsSO::Shipped();
        UiTest::TearDown();
    }
    SettingController* settings = nullptr;
};

TEST_F(DisplaySettingsTest, TheTextSizeScalesEveryLabelAndAnOddSavedSizeTakesTheNearestOffered) {
    Text* label = GameObject::Create("Label")->AddComponent<Text>();
    label->text = "Sound effects";
    label->fontSize = 40;
    const float plain = label->PreferredSize().y;
    struct Case {
        int32_t percent;
        float scale;
    } cases[] = {{130, 1.3f}, {115, 1.15f}, {100, 1.0f}, {122, 1.15f}, {500, 1.3f}, {0, 1.0f}};
    for (const Case& c : cases) {
        settings->textSize(c.percent);
        EXPECT_FLOAT_EQ(Text::TextScale(), c.scale) << c.percent;
        EXPECT_EQ(label->SetSize(), static_cast<int>(std::lround(40 * c.scale))) << c.percent;
        EXPECT_NEAR(label->PreferredSize().y, plain * c.scale, 1.0f) << "the measured size follows at once";
    }
}

TEST_F(DisplaySettingsTest, F11AndAltReturnSwitchFullscreenAndTheSettingRemembersIt) {
    ASSERT_FALSE(engine::Screen::fullScreen());
    Input::KeyDown(KeyCode::F11);
    Frame();
    Input::KeyUp(KeyCode::F11);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(SettingsSO::Shared().fullscreen);

    Input::KeyDown(KeyCode::Return);  // Return alone is not the shortcut
    Frame();
    Input::KeyUp(KeyCode::Return);
    EXPECT_TRUE(engine::Screen::fullScreen());

    Input::KeyDown(KeyCode::LeftAlt);
    Input::KeyDown(KeyCode::Return);
    Frame();
    Input::KeyUp(KeyCode::Return);
    Input::KeyUp(KeyCode::LeftAlt);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_FALSE(SettingsSO::Shared().fullscreen);

    // The next start opens as the player left it.
    SettingsSO::Shared().fullscreen = true;
    GameObject::Create("Display2")->AddComponent<DisplaySettings>();
    EXPECT_TRUE(engine::Screen::fullScreen());
}

}  // namespace
