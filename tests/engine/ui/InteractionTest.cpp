// Gestures that involve more than one control or more than one finger: scroll views under two
// fingers, a slider inside a list, a press that slides off its button, the Escape/Back stack,
// the mouse wheel and tabs.

#include <gtest/gtest.h>

#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

// Holds the list that the scrolling tests share. view and content stay null until MakeList runs,
// so a test has to call it before Top.
class InteractionTest : public UiTest {
protected:
    // A list at (100, 200), 600 x 500, of 15 rows 100 high; rows hold nothing but an image.
    void MakeList() {
        GameObject* viewObject = Box(canvasObject, "List", 100, 200, 600, 500);
        viewObject->AddComponent<Image>();
        view = viewObject->AddComponent<ScrollView>();
        // Without inertia the list cannot coast on after a drag, so each expected position is just
        // the distance the finger moved.
        view->inertia = false;
        GameObject* contentObject = GameObject::Create("Content", viewObject);
        content = RectTransform::Ensure(contentObject);
        // Anchored across the top edge with no extra width, the content is as wide as the list.
        // The pivot at the top keeps that edge in place when the layout group sets the height, 15
        // rows of 100 making 1500.
        content->SetAnchors({0, 0}, {1, 0});
        content->pivot = {0.5f, 0};
        content->sizeDelta = {0, 0};
        auto* layout = contentObject->AddComponent<VerticalLayoutGroup>();
        layout->fitHeight = true;
        layout->childControlWidth = true;
        view->content = content;
        for (int i = 0; i < 15; ++i) {
            GameObject* row = GameObject::Create("Row", contentObject);
            RectTransform::Ensure(row)->sizeDelta = {0, 100};
            row->AddComponent<Image>();
        }
        Frame();
    }
    // Canvas y runs down, so this is 200 at rest and falls by the distance scrolled.
    float Top() const { return content->WorldRect().y; }

    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(InteractionTest, OnlyTheFingerThatStartedADragDrivesTheList) {
    MakeList();
    Input::TouchDown(0, Screen({300, 600}));
    Frame();
    Input::TouchMove(0, Screen({300, 400}));
    Frame();
    EXPECT_NEAR(Top(), 0, 1e-3f);  // 200 up

    // A second finger lands and moves: the list neither jumps to it nor follows it.
    Input::TouchDown(1, Screen({500, 650}));
    Frame();
    Input::TouchMove(1, Screen({500, 450}));
    Frame();
    EXPECT_NEAR(Top(), 0, 1e-3f);
    // It lifts: the first finger still holds the list.
    Input::TouchUp(1, Screen({500, 450}));
    Frame();
    EXPECT_TRUE(view->dragging());
    // The first finger is now 100 above its starting point at 600, so the content sits at 200 -
    // 100 = 100. Its drag carries on from its own start through everything the other finger did.
    Input::TouchMove(0, Screen({300, 500}));
    Frame();
    EXPECT_NEAR(Top(), 100, 1e-3f);
    Input::TouchUp(0, Screen({300, 500}));
    Frame();
    EXPECT_FALSE(view->dragging());
}

TEST_F(InteractionTest, AVerticalSwipeOnASliderScrollsTheListAndASidewaysOneMovesTheSlider) {
    MakeList();
    GameObject* row = RectTransform::Of(content->gameObject()->GetChild(1))->gameObject();
    GameObject* sliderObject = Box(row, "Slider", 0, 0, 600, 100);
    sliderObject->AddComponent<Image>();
    auto* slider = sliderObject->AddComponent<Slider>();
    Frame();
    const Rect r = RectTransform::Of(sliderObject)->WorldRect();
    // The middle of the slider, measured while the list is at the top; the point goes stale as
    // soon as the list scrolls.
    const Vec2 start{r.x + 300, r.y + 50};

    EventSystem::Drag(start, start + Vec2{0, -200});
    EXPECT_NEAR(Top(), 0, 1e-3f);
    // Back to the top, so that start lies on the slider again and the last check can show that the
    // sideways drag left the list alone.
    view->verticalNormalizedPosition(1);
    // Mostly sideways: the finger ends 300 + 150 = 450 along a slider 600 wide, hence 0.75, and
    // the 20 units of upward drift must not reach the list.
    EventSystem::Drag(start, start + Vec2{150, -20});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    EXPECT_NEAR(Top(), 200, 1e-3f);
}

TEST_F(InteractionTest, TheMouseWheelScrollsTheListUnderThePointerOnly) {
    MakeList();
    Input::MouseMove(Screen({300, 400}));
    Input::MouseWheel({0, -1}, Screen({300, 400}));  // towards the player: further down the list
    Frame();
    EXPECT_NEAR(Top(), 200 - view->scrollSensitivity, 1e-3f);
    // From one notch down, five notches up would carry the content to 200 + 4 * scrollSensitivity
    // if it were not held at the top.
    Input::MouseWheel({0, 5}, Screen({300, 400}));  // far back up: stops at the top
    Frame();
    EXPECT_NEAR(Top(), 200, 1e-3f);
    // Down is the telling direction: a list at its top has room to move that way, whereas a notch
    // up would be stopped anyway and prove nothing.
    Input::MouseWheel({0, -1}, Screen({900, 1500}));  // beside the list
    Frame();
    EXPECT_NEAR(Top(), 200, 1e-3f);
}

TEST_F(InteractionTest, APressedButtonLetsGoWhenTheFingerSlidesOffAndTakesItBackOnReturn) {
    // The button covers x 100 to 400 and y 100 to 250, so (200, 150) and (210, 160) are on it and
    // (200, 600) is below it.
    Image* image = ImageBox(canvasObject, "Button", 100, 100, 300, 150);
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Input::TouchDown(0, Screen({200, 150}));
    Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->stateTint, button->pressedTint);
    EXPECT_EQ(image->color, Color::White());  // the game's colour is never touched
    // The tint is checked after a single frame, but the sinking gets ten more to reach its full 4
    // units, and so does the rise after the release.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(RectTransform::Of(image->gameObject())->pressOffset.y, 4, 1e-3f);  // sunk

    Input::TouchMove(0, Screen({200, 600}));
    Frame();
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(image->stateTint, Color::White());
    // The finger never lifted, so this is the same press coming back, and letting go over the
    // button still counts as one click.
    Input::TouchMove(0, Screen({210, 160}));
    Frame();
    EXPECT_TRUE(button->pressed());
    Input::TouchUp(0, Screen({210, 160}));
    Frame();
    EXPECT_EQ(clicks, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(RectTransform::Of(image->gameObject())->pressOffset.y, 0, 1e-3f);
}

TEST_F(InteractionTest, AButtonThatCannotBeUsedLooksItAndATapOnItSaysSo) {
    Image* image = ImageBox(canvasObject, "Button", 100, 100, 300, 150);
    auto* label = Box(image->gameObject(), "Text", 0, 0, 300, 150)->AddComponent<Text>();
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0, refused = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onDisabledClick.AddListener([&] { ++refused; });
    button->interactable = false;
    Frame();
    EXPECT_FLOAT_EQ(image->stateTint.a, 0.4f);
    EXPECT_FLOAT_EQ(label->stateTint.a, 0.4f);
    EventSystem::Tap(image->gameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refused, 1);

    // The button itself is usable again before the group is locked, so the dimming that follows
    // can come only from the group.
    button->interactable = true;  // a locked panel above it dims it the same way
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Frame();
    EXPECT_FLOAT_EQ(image->stateTint.a, 0.4f);
    group->interactable = true;
    Frame();
    EXPECT_EQ(image->stateTint, Color::White());
    EXPECT_EQ(label->stateTint, Color::White());
    EventSystem::Tap(image->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InteractionTest, EscapeClosesOneLayerAtATimeAndAFieldBeingEditedTakesItFirst) {
    std::vector<std::string> closed;
    auto layer = [&](const std::string& name) {
        GameObject* go = Box(canvasObject, name, 0, 0, 100, 100);
        auto* back = go->AddComponent<BackHandler>();
        // The listener outlives this call, so name, which refers to a temporary string, is
        // captured by value. Hiding the object takes its layer off the stack, which lets the next
        // key reach the one below.
        back->onBack.AddListener([&closed, go, name] {
            closed.push_back(name);
            go->SetActive(false);
        });
        return go;
    };
    GameObject* screen = layer("Screen");
    // Made after the screen, so it lies above it in the stack and gets the key first.
    GameObject* popup = layer("Popup");
    GameObject* fieldObject = Box(popup, "Field", 0, 0, 400, 100);
    fieldObject->AddComponent<Image>();
    auto* field = fieldObject->AddComponent<InputField>();
    field->textComponent = Box(fieldObject, "Text", 0, 0, 400, 100)->AddComponent<Text>();
    Frame();

    field->ActivateInputField();
    Input::KeyDown(KeyCode::Escape);
    // Ticks the engine directly, so that the key state can be read before Input::BeginFrame is
    // called by hand.
    Engine::Tick(kFrame);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(closed.empty());  // the popup under the field stays open
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // used up for the rest of the frame
    Input::BeginFrame();
    Input::KeyUp(KeyCode::Escape);

    Input::KeyDown(KeyCode::AndroidBack);
    Frame();
    Input::KeyUp(KeyCode::AndroidBack);
    EXPECT_EQ(closed, (std::vector<std::string>{"Popup"}));
    EXPECT_TRUE(screen->activeSelf());
    popup->SetActive(true);  // shown again: back on top
    Input::KeyDown(KeyCode::Escape);
    Frame();
    Input::KeyUp(KeyCode::Escape);
    // The KeyUp in between makes this a second press. The first closed the popup again, so this
    // one finds the screen on top.
    Input::KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_EQ(closed, (std::vector<std::string>{"Popup", "Popup", "Screen"}));
    // With the stack empty the key is left for whoever reads it.
    Input::KeyUp(KeyCode::Escape);
    Input::KeyDown(KeyCode::Escape);
    Engine::Tick(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InteractionTest, TabsInAToggleGroupKeepExactlyOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box(canvasObject, "Tab", 100 + 300.0f * static_cast<float>(i), 100, 250, 120);
        go->AddComponent<Image>();
        tabs.push_back(go->AddComponent<Toggle>());
        tabs.back()->SetGroup(group);
    }
    tabs[0]->isOn(true);
    EventSystem::Tap(tabs[2]->gameObject());
    EXPECT_EQ(group->ActiveToggle(), tabs[2]);
    EXPECT_FALSE(tabs[0]->isOn());
    EventSystem::Tap(tabs[2]->gameObject());  // tapping the open tab leaves it open
    EXPECT_TRUE(tabs[2]->isOn());
    // The same tap on the open tab now turns it off, and with no tab on the group reports null.
    group->allowSwitchOff = true;
    EventSystem::Tap(tabs[2]->gameObject());
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace engine::ui::testing
