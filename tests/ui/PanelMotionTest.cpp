// A panel's house motion on a small screen: a button under a panel with its own button.
// Hiding plays the closing motion before the panel goes, the closing panel takes no taps and
// leaves the Back stack, a panel shown again while closing stays, one whose screen hid while
// it closed stays closed, and a panel hidden before
// anyone saw it (or one without motion) goes at once.

#include <gtest/gtest.h>

#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/PanelMotion.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

class PanelMotionTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* under = ImageBox(canvasObject, "Under", 0, 0, 1080, 1920);
        under->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++underTaps; });
        panel = Box(canvasObject, "Panel", 0, 0, 1080, 1920);
        // A tint that stays still beside the frame, as the briefing's.
        ImageBox(panel, "Tint", 0, 0, 1080, 1920)->gameObject()->AddComponent<Button>();
        // The frame inside is what moves, as a sheet inside its canvas.
        Image* frame = ImageBox(panel, "Frame", 0, 0, 1080, 1920);
        frame->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++panelTaps; });
        panel->AddComponent<BackHandler>();
        PanelMotion::Add(panel, frame->gameObject());
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    void TapMiddle() { EventSystem::Tap(Vec2{540, 960}); }

    GameObject* panel = nullptr;
    int underTaps = 0, panelTaps = 0;
};

TEST_F(PanelMotionTest, ClosingTakesItsMotionAndTapsGoBeneath) {
    Play(0.2f);
    TapMiddle();
    EXPECT_EQ(panelTaps, 1);
    EXPECT_EQ(BackHandler::Top(), panel->GetComponent<BackHandler>());

    PanelMotion::SetShown(panel, false);
    Play(0.05f);
    EXPECT_TRUE(panel->activeSelf()) << "still closing";
    EXPECT_FALSE(PanelMotion::IsShown(panel));
    EXPECT_EQ(BackHandler::Top(), nullptr) << "a closing panel is off the Back stack";
    TapMiddle();
    EXPECT_EQ(panelTaps, 1);
    EXPECT_EQ(underTaps, 1) << "a tap during the close reaches what lies beneath";

    Play(0.1f);
    EXPECT_FALSE(panel->activeSelf());
    // Shown again, it takes taps as before.
    PanelMotion::SetShown(panel, true);
    Play(0.2f);
    TapMiddle();
    EXPECT_EQ(panelTaps, 2);
}

TEST_F(PanelMotionTest, ShownAgainWhileClosingItStays) {
    Play(0.2f);
    PanelMotion::SetShown(panel, false);
    Play(0.05f);
    PanelMotion::SetShown(panel, true);
    EXPECT_TRUE(PanelMotion::IsShown(panel));
    Play(0.3f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(BackHandler::Top(), panel->GetComponent<BackHandler>());
    TapMiddle();
    EXPECT_EQ(panelTaps, 1);
}

// The screen under a closing panel hides (a scene part switched off): shown again, the panel
// finishes its close rather than coming back. Switched off directly, it opens when next shown.
TEST_F(PanelMotionTest, AClosingPanelOutOfSightStaysClosed) {
    Play(0.2f);
    PanelMotion::SetShown(panel, false);
    Frame();
    canvasObject->SetActive(false);
    canvasObject->SetActive(true);
    Play(0.2f);
    EXPECT_FALSE(panel->activeSelf());

    PanelMotion::SetShown(panel, true);
    Play(0.2f);
    PanelMotion::SetShown(panel, false);
    Frame();
    panel->SetActive(false);
    panel->SetActive(true);
    Play(0.2f);
    EXPECT_TRUE(PanelMotion::IsShown(panel));
    TapMiddle();
    EXPECT_EQ(panelTaps, 1);
}

TEST_F(PanelMotionTest, UnseenPanelsAndPlainObjectsHideAtOnce) {
    // Hidden as the screen is set up, before the opening had a frame.
    PanelMotion::SetShown(panel, false);
    EXPECT_FALSE(panel->activeSelf());

    GameObject* plain = Box(canvasObject, "Plain", 0, 0, 10, 10);
    PanelMotion::SetShown(plain, false);
    EXPECT_FALSE(plain->activeSelf());
    PanelMotion::SetShown(plain, true);
    EXPECT_TRUE(plain->activeSelf());
}

}  // namespace

// A shade that only fades covers the whole screen through its motion and after it, however
// often it is shown: the refusal's tint once stuck at the 92 % its first opening grew from.
TEST_F(PanelMotionTest, AFadeOnlyShadeAlwaysCoversTheWholeScreen) {
    GameObject* tint = Box(canvasObject, "Tint", 0, 0, 1080, 1920);
    GameObject* shade = ImageBox(tint, "Shade", 0, 0, 1080, 1920)->gameObject();
    PanelMotion::AddFade(tint, shade);
    for (int round = 0; round < 2; ++round) {
        for (float t = 0; t < 0.3f; t += kFrame) {
            Frame();
            const Vec2 scale = shade->GetComponent<RectTransform>()->scale;
            ASSERT_FLOAT_EQ(scale.x, 1.0f) << "round " << round << " at " << t << " s";
            ASSERT_FLOAT_EQ(scale.y, 1.0f);
        }
        PanelMotion::SetShown(tint, false);
        Play(0.2f);
        EXPECT_FALSE(tint->activeSelf());
        PanelMotion::SetShown(tint, true);
    }
}
