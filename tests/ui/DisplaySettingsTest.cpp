// The display settings: the text size scales every label through the engine's text scale, and
// F11 or Alt+Return switch fullscreen as the settings switch does, remembered in the settings;
// a window that loses the focus stops the game clock and lowers the music.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/DisplaySettings.h"
#include "ui/SettingController.h"
#include "ui/SoundManager.h"

namespace {

using engine::GameObject;
using engine::ui::Input;
using engine::ui::KeyCode;
using engine::ui::Text;

// Checks that a change of setting, a key press or a change of focus reaches the engine's screen,
// clock, mixer and text scale. The fixture creates a settings controller and a DisplaySettings
// component; the tests act through the controller, simulated keys or focus messages and read the
// engine's values back. Those values and the shared settings are global, so teardown puts them
// back for the next test.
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
        engine::Time::timeScale(1);
        engine::ui::AudioMixer::ResetParameters();
        // The shared settings are a single object that the tests write to, so the shipped defaults
        // are copied back over it.
        SettingsSO::Shared() = SettingsSO::Shipped();
        UiTest::TearDown();
    }
    SettingController* settings = nullptr;
};

TEST_F(DisplaySettingsTest, TheTextSizeScalesEveryLabelAndAnOddSavedSizeTakesTheNearestOffered) {
    Text* label = GameObject::Create("Label")->AddComponent<Text>();
    label->text = "Sound effects";
    label->fontSize = 40;
    // Measured before any size is chosen, at scale 1, as the base for the scaled heights below.
    const float plain = label->PreferredSize().y;
    struct Case {
        int32_t percent;
        float scale;
    } cases[] = {{130, 1.3f}, {115, 1.15f}, {100, 1.0f}, {122, 1.15f}, {500, 1.3f}, {0, 1.0f}};
    // Sizes that are not offered go to the nearest one: 122 is 7 from 115 and 8 from 130, so it
    // takes 1.15; 500 and 0 fall to the ends, 1.3 and 1.0. For the font, 40 * 1.15 gives 46.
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
    // The shortcut is read during a frame, so the key has to be held across it and released only
    // afterwards.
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
    // The screen was windowed and no frame runs here, so fullscreen can only come from the new
    // component applying the saved flag as it is added.
    GameObject::Create("Display2")->AddComponent<DisplaySettings>();
    EXPECT_TRUE(engine::Screen::fullScreen());
}

TEST_F(DisplaySettingsTest, LosingTheFocusStopsTheClockAndLowersTheMusicUntilItComesBack) {
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    float db = 0;
    engine::Engine::SendFocus(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(engine::ui::AudioMixer::GetFloat("MusicVolume", db));
    EXPECT_EQ(db, SoundManager::kDuckDb);
    engine::ui::AudioMixer::GetFloat("EffectVolume", db);
    EXPECT_EQ(db, 0) << "only the music is lowered";
    // Half volume is 20 * log10(0.5), about -6.02 dB, and it is added to the lowered level instead
    // of replacing it.
    settings->musicVolume(0.5f);
    engine::ui::AudioMixer::GetFloat("MusicVolume", db);
    EXPECT_NEAR(db, SoundManager::kDuckDb - 6.02f, 0.01f) << "a change meanwhile stays lowered";

    engine::Engine::SendFocus(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::ui::AudioMixer::GetFloat("MusicVolume", db);
    // Only the lowering is taken back; the volume chosen while the focus was away remains, at
    // -6.02 dB.
    EXPECT_NEAR(db, -6.02f, 0.01f);
    engine::Engine::SendFocus(true);  // a second gain changes nothing
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
