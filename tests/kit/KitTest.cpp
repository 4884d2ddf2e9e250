// The widget kit: the house palette as written, touch targets, the popup's motion and its
// place on the Back stack, the switch's knob, and missing icons reported once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtLoader.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/Switch.h"
#include "scenes/kit/Theme.h"

namespace {

using namespace engine;
using namespace engine::ui;
using namespace scenes::kit;

// Sets up its own scene directly on gtest's Test. The helpers feed input and then run frames, so
// they also move time on: Tap and Escape take two frames, about 33 ms, which counts in the tests
// that time a popup's motion.
class KitTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Leftover input is cleared and the screen size set before the screen is built, so the layout
    // starts from the same state in each test.
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        Canvas::SetScreenSize(540, 960);  // the canvas is 1080 x 1920 units, half a pixel each
        Input::Reset();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        content = Screen(nullptr, "Screen");
    }
    void TearDown() override {
        Engine::Shutdown();
        Input::Reset();
        Debug::SetEchoToStderr(true);
    }
    // Input fed before the call is seen by the first tick; BeginFrame then closes that frame's
    // input, so a key press is not seen as new again in the next one. At 60 frames a second, 12
    // frames are 200 ms.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Tick(kFrame);
            Input::BeginFrame();
        }
    }
    // Takes canvas units and halves them to screen pixels. Down and up go into separate frames so
    // that a tick sees the finger pressed before it lifts.
    void Tap(Vec2 canvasPoint) {
        Input::TouchDown(0, canvasPoint * 0.5f);
        Frames(1);
        Input::TouchUp(0, canvasPoint * 0.5f);
        Frames(1);
    }
    void Escape() {
        Input::KeyDown(KeyCode::Escape);
        Frames(1);
        Input::KeyUp(KeyCode::Escape);
        Frames(1);
    }

    GameObject* content = nullptr;
};

TEST_F(KitTest, ThemeColoursAreThoseOfTheHouseStyle) {
    const struct {
        Color theme;
        const char* written;
        float alpha;
    } cases[] = {
        {Theme::night, "#1f1b3a", 1},     {Theme::nightBar, "#2a2350", 1}, {Theme::dusk, "#3b2f5c", 0.92f},
        {Theme::parchment, "#efe2c4", 1}, {Theme::ink, "#2b2118", 1},      {Theme::gold, "#e8b64c", 1},
        {Theme::goldPressed, "#c4913a", 1}, {Theme::player, "#4caf50", 1}, {Theme::rival1, "#d2453d", 1},
        {Theme::rival2, "#3d7bd2", 1},    {Theme::neutral, "#a88b74", 1},  {Theme::good, "#7bd389", 1},
        {Theme::bad, "#ff7a6b", 1},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(Color::Parse(c.written, parsed)) << c.written;
        // The written colours carry no alpha, so it is taken from the table; dusk, at 0.92, is the
        // one that is not opaque.
        parsed.a = c.alpha;
        EXPECT_EQ(c.theme, parsed) << c.written;
    }
    EXPECT_EQ(Theme::Owner(0), Theme::player);
    EXPECT_EQ(Theme::Owner(2), Theme::rival2);
    // An owner of -1 stands for nobody and gets the neutral colour.
    EXPECT_EQ(Theme::Owner(-1), Theme::neutral);
}

TEST_F(KitTest, EveryButtonIsAtLeastATouchTargetAndAnIconButtonTakesTapsAroundItsIcon) {
    LinearLayoutGroup* row = RowOn(content, Theme::gap);
    row->childAlignment = TextAnchor::UpperLeft;
    Button* primary = PrimaryButton(content, "Button_Ok", "OK");
    Button* secondary = SecondaryButton(content, "Button_No", "");
    Button* icon = IconButton(content, "Button_Info", "ui-info", 32);
    // No frame has run yet, so the row is laid out by hand before the rectangles are read.
    row->Rebuild();
    for (Button* b : {primary, secondary, icon}) {
        const Rect r = RectTransform::Of(b->gameObject())->WorldRect();
        EXPECT_GE(r.width, Theme::touchTarget) << b->gameObject()->name;
        EXPECT_GE(r.height, Theme::touchTarget) << b->gameObject()->name;
    }
    ASSERT_NE(primary->gameObject()->FindChild("Text"), nullptr);
    ASSERT_NE(icon->gameObject()->FindChild("Icon"), nullptr);

    // A tap well outside the 32 rp icon but inside the 96 rp hit area still clicks.
    int clicks = 0;
    icon->onClick.AddListener([&] { ++clicks; });
    const Rect area = RectTransform::Of(icon->gameObject())->WorldRect();
    Tap({area.x + 4, area.y + 4});
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, PopupOpensAndClosesWithTheTweenAndLeavesTheBackStack) {
    // A layer beneath the popup (the pause panel, say), to see where Escape goes.
    auto* beneath = GameObject::Create("Pause", content)->AddComponent<BackHandler>();
    int backBeneath = 0;
    beneath->onBack.AddListener([&] { ++backBeneath; });

    Popup* popup = MakePopup(content, "Popup_Info", "Info");
    int closed = 0;
    popup->onClosed.AddListener([&] { ++closed; });
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The popup is created inactive, so its handler is not on the Back stack yet.
    EXPECT_EQ(BackHandler::Top(), beneath);

    popup->Open();
    Frames(1);
    EXPECT_EQ(BackHandler::Top(), popup->gameObject()->GetComponent<BackHandler>());
    auto* frame = RectTransform::Of(popup->frame());
    EXPECT_LT(frame->scale.x, 1.0f);  // still growing after one frame
    // With the frame before, 13 frames have passed, about 217 ms.
    Frames(12);                       // past 150 ms
    EXPECT_FLOAT_EQ(frame->scale.x, 1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(popup->frame()), 1.0f);

    // Escape closes the popup, not the layer beneath; a second Escape during the closing
    // motion already reaches that layer.
    Escape();
    // isOpen turns false and the handler leaves the stack when closing starts; the object itself
    // stays active until the motion is over.
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(backBeneath, 0);
    EXPECT_EQ(BackHandler::Top(), beneath);
    // At most four frames, about 67 ms, have gone by since closing began once this returns, so the
    // key still arrives within the 100 ms motion.
    Escape();
    EXPECT_EQ(backBeneath, 1);
    Frames(8);  // past 100 ms
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);

    // Opened again, a tap on the tint closes it.
    popup->Open();
    Frames(12);
    Tap({20, 20});
    Frames(8);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // One notification per closing, whether by Escape or by a tap.
    EXPECT_EQ(closed, 2);
}

TEST_F(KitTest, PopupOpenedAgainWhileClosingStaysOpen) {
    Popup* popup = MakePopup(content, "Popup_Info");
    popup->Open();
    Frames(12);
    popup->Close();
    // Two frames are about 33 ms, so the popup is reopened in the middle of its 100 ms closing
    // motion.
    Frames(2);
    popup->Open();
    // These 200 ms outlast what was left of the closing, so a hide still due from it would show up
    // in the checks below.
    Frames(12);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_FLOAT_EQ(RectTransform::Of(popup->frame())->scale.x, 1.0f);
}

TEST_F(KitTest, SwitchKnobFollowsTheToggleHoweverItIsSet) {
    LinearLayoutGroup* column = ColumnOn(content, 0);
    Toggle* sw = Switch(content, "Switch_Music", "Music", false);
    column->Rebuild();
    GameObject* knob = sw->gameObject()->FindChild("Track/Knob");
    GameObject* track = sw->gameObject()->FindChild("Track");
    ASSERT_NE(knob, nullptr);
    // Compares the centres of knob and track: 1 when the knob is on the right, which means on, and
    // 0 otherwise.
    auto knobSide = [&] {
        const Rect k = RectTransform::Of(knob)->WorldRect();
        const Rect t = RectTransform::Of(track)->WorldRect();
        return k.x + k.width / 2 > t.x + t.width / 2 ? 1 : 0;
    };
    Frames(1);
    EXPECT_EQ(knobSide(), 0);
    const Rect label = RectTransform::Of(sw->gameObject()->FindChild("Text"))->WorldRect();
    Tap({label.x + 10, label.y + label.height / 2});  // the label is part of the touch target
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(knobSide(), 1);
    // This raises no onValueChanged, so a knob moved just by that event would stay on the right.
    // The frame that follows gives the switch time to notice.
    sw->SetIsOnWithoutNotify(false);  // a loaded setting
    Frames(1);
    EXPECT_EQ(knobSide(), 0);
}

TEST_F(KitTest, AnIconIdWithoutArtLogsOneLineAndShowsThePlaceholder) {
    render::InstallArtLoader();
    std::vector<std::string> errors;
    // The address of this variable serves as the subscription's key. RemoveOwner has to get the
    // same address, before the errors vector captured by the listener goes out of scope.
    int owner = 0;
    Debug::E_LogMessage.Add(&owner, [&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(text);
    });
    Image* known = Icon(content, "Icon", "resource-gold", 64);
    Image* first = Icon(content, "Icon", "resource-nothing", 64);
    // The same missing id at another size: the error is logged once per id, not per icon or size.
    Image* second = Icon(content, "Icon", "resource-nothing", 96);
    Frames(2);
    Debug::E_LogMessage.RemoveOwner(&owner);
    // The loader outlives the scene's icons, so it is taken out again to keep it from the tests
    // that follow.
    SpriteAssets::SetLoader({});

    // An icon without art still gets a sprite, marked as a placeholder, so the flag can be read
    // after this check.
    ASSERT_TRUE(known->sprite && first->sprite && second->sprite);
    EXPECT_FALSE(known->sprite->placeholder);
    EXPECT_TRUE(first->sprite->placeholder);
    EXPECT_TRUE(second->sprite->placeholder);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("resource-nothing.svg"), std::string::npos) << errors[0];
}

}  // namespace
