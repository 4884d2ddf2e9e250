// The hint over a screen: only the control in the hole takes taps, the pointer waits while the
// control is off the screen, a note's button finishes its stage, and the pointer's pulse.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/TutorialOverlay.h"
#include "tests/support/GameTest.h"
#include "tutorial/TutorialController_GameMap.h"
#include "tutorial/TutorialHint.h"

namespace {

using engine::GameObject;
using engine::ui::EventSystem;
using Stage = GameTutorialStageType;

// Sets up a screen with two buttons and a hint whose hole lies over the first. Each button writes
// its name into clicks when pressed, so a test can tell a tap that reached its control from one
// the hint took.
class TutorialHintTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::ui::Canvas::SetScreenSize(540, 960);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* screen = scenes::kit::Screen(nullptr, "Canvas_Game");
        target = Button(screen, "Button_Target", {0.5f, 0.8f});
        other = Button(screen, "Button_Other", {0.5f, 0.3f});
        overlay = scenes::tutorial::Overlay();
        hint = scenes::tutorial::Hint(overlay, {Stage::CREATE_ARMY, "Raise an army", TutorialHint::Named("Button_Target")});
        hint->SetActive(true);
        Frame();
    }
    engine::ui::Button* Button(GameObject* parent, const char* name, engine::Vec2 anchor) {
        auto* button = scenes::kit::PrimaryButton(parent, name, name);
        engine::ui::RectTransform::Of(button->gameObject())->Place(anchor, {0, 0}, {300, 120});
        // The lambda keeps the name as a bare pointer, so callers must pass text that lives as
        // long as the button, as the string literals here do.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    static void Frame() { engine::Engine::Tick(1.0f / 60.0f); }
    GameObject* Pointer() const { return hint->FindChild("Pointer"); }

    engine::ui::Button* target = nullptr;
    engine::ui::Button* other = nullptr;
    GameObject* overlay = nullptr;
    GameObject* hint = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(TutorialHintTest, OnlyTheControlInTheHoleTakesTaps) {
    // Tap returns the object that took the tap. The dimming is made of pieces under "Shade", hence
    // the look at the parent.
    EXPECT_EQ(EventSystem::Tap(other->gameObject())->parent()->name, "Shade") << "swallowed by the dimming";
    EXPECT_EQ(EventSystem::Tap(target->gameObject()), target->gameObject());
    EXPECT_EQ(clicks, std::vector<std::string>{"Button_Target"});

    auto* pointer = engine::ui::RectTransform::Of(Pointer());
    const engine::Rect hole = hint->GetComponent<TutorialHint>()->hole();
    EXPECT_TRUE(Pointer()->activeSelf());
    // y grows downward, so y + height is the pointer's lower edge; it may reach the hole's top
    // with one unit of tolerance.
    EXPECT_LT(pointer->WorldRect().y + pointer->WorldRect().height, hole.y + 1) << "above a control low on the screen";
    EXPECT_FLOAT_EQ(pointer->rotation, 90) << "pointing down at it";
}

// A control right above the one the hint points at (the region hint's "Raise army" over its
// army slots): the pointer goes to a side where it lies on neither, and still points at it.
TEST_F(TutorialHintTest, ThePointerKeepsOffTheControlsBesideItsTarget) {
    GameObject* above = Button(GameObject::Find("Canvas_Game"), "Button_Above", {0.5f, 0.8f})->gameObject();
    // Same anchor and size as the target, moved up by 150. With both 120 high, only 30 units are
    // left between them.
    engine::ui::RectTransform::Of(above)->anchoredPosition = {0, -150};
    Frame();
    auto* pointer = engine::ui::RectTransform::Of(Pointer());
    const engine::Rect arrow = pointer->WorldRect(), hole = hint->GetComponent<TutorialHint>()->hole();
    for (GameObject* control : {above, target->gameObject()}) {
        const engine::Rect r = engine::ui::RectTransform::Of(control)->WorldRect();
        // Two rectangles are apart when one ends before the other begins on either axis; touching
        // edges are allowed.
        EXPECT_TRUE(arrow.x + arrow.width <= r.x || r.x + r.width <= arrow.x || arrow.y + arrow.height <= r.y ||
                    r.y + r.height <= arrow.y)
            << control->name;
    }
    EXPECT_FLOAT_EQ(pointer->rotation, -90) << "below it, pointing up";
    EXPECT_GE(arrow.y, hole.y + hole.height - 1);
}

TEST_F(TutorialHintTest, WhileTheControlIsAwayEverythingIsBlocked) {
    target->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(Pointer()->activeSelf());
    // A width of 0 means there is no hole, so the cover has no gap for a tap to pass.
    EXPECT_EQ(hint->GetComponent<TutorialHint>()->hole().width, 0);
    // The point is where the target stood, 0.5 of 1080 across and 0.8 of 1920 down. Something must
    // still take the tap, or it would fall through to the screen behind.
    EXPECT_NE(EventSystem::Tap(engine::Vec2{540, 1536}), nullptr);
    EXPECT_TRUE(clicks.empty());

    target->gameObject()->SetActive(true);  // the panel opened again: the hole follows
    Frame();
    EXPECT_TRUE(Pointer()->activeSelf());
    EXPECT_EQ(EventSystem::Tap(target->gameObject()), target->gameObject());
}

TEST_F(TutorialHintTest, ANoteBlocksAllAndItsButtonFinishesTheStage) {
    auto* controller = GameObject::Create("Tutorial")->AddComponent<TutorialController_GameMap>();
    // One stage, WELCOME, followed by FIRST_STEPS, so pressing the note's button has a next stage
    // to move to.
    controller->tutorialStages = {{Stage::WELCOME, Stage::FIRST_STEPS, {hint}, {}, {}}};
    // The empty target makes this a note: it has no hole, and the last value is the label of its
    // button.
    GameObject* note = scenes::tutorial::Hint(overlay, {Stage::WELCOME, "Welcome, my lord.", {}, "Begin"});
    // The first hint has a hole over the target. Left active, it would blur which of the two took
    // a tap.
    hint->SetActive(false);
    note->SetActive(true);
    Frame();
    EXPECT_NE(EventSystem::Tap(target->gameObject()), target->gameObject());
    EXPECT_TRUE(clicks.empty());
    GameObject* next = note->FindChild("Box/Button_Next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(EventSystem::Tap(next), next);
    EXPECT_EQ(controller->currentStage, Stage::FIRST_STEPS);
}

TEST_F(TutorialHintTest, AMapRegionIsOpenedWhereItsOutlineIsAndOnlyItsLandTakesTaps) {
    // A region's outline is drawn about its rect's corner, as the map pins it.
    GameObject* region = GameObject::Create("Region_5", GameObject::Find("Canvas_Game"));
    engine::ui::RectTransform::Ensure(region)->Place({0, 0}, {500, 700}, {200, 100});
    auto* image = region->AddComponent<engine::ui::Image>();
    // Seen from the pin at {500, 700}, the corners are {350, 650}, {550, 650} and {350, 750}.
    // Their box is 200 by 100, and the hole is that box with the padding on each side.
    image->polygon = {{-150, -50}, {50, -50}, {-150, 50}};  // a triangle: its box's far corner is not land
    GameObject* hint2 = scenes::tutorial::Hint(overlay, {Stage::SELECT_TARGET, "Tap it", TutorialHint::Named("Region_5")});
    hint->SetActive(false);
    hint2->SetActive(true);
    Frame();
    const engine::Rect hole = hint2->GetComponent<TutorialHint>()->hole();
    const float pad = hint2->GetComponent<TutorialHint>()->holePadding;
    EXPECT_FLOAT_EQ(hole.x, 350 - pad);
    EXPECT_FLOAT_EQ(hole.y, 650 - pad);
    EXPECT_FLOAT_EQ(hole.width, 200 + 2 * pad);
    EXPECT_FLOAT_EQ(hole.height, 100 + 2 * pad);

    // In the hole, the region takes the taps on its land and the guard the ones beside it.
    EXPECT_EQ(EventSystem::Tap(engine::Vec2{360, 660}), region);
    // Still inside the box, but at y 740 the land ends at x 370, so 540 lies beside it and the
    // guard must take the tap.
    GameObject* beside = EventSystem::Tap(engine::Vec2{540, 740});
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->name, "Guard");
}

// The scale goes from 1 up to 1.12 at half a second, passing 1.06 halfway, and is back at 1 after
// a full one. The case at 3.5 equals the one at 0.5, three whole periods later.
TEST(TutorialHintPulse, ThePointerPulsesOnceASecond) {
    struct Case {
        float seconds, scale;
    };
    for (const Case c : {Case{0, 1}, Case{0.25f, 1.06f}, Case{0.5f, 1.12f}, Case{1, 1}, Case{3.5f, 1.12f}})
        EXPECT_NEAR(TutorialHint::Pulse(c.seconds), c.scale, 1e-4f) << c.seconds;
}

}  // namespace
