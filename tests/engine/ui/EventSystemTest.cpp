#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

TEST(PolygonTest, EvenOddRuleLeavesTheCentreOfAStarOut) {
    // A five-pointed star drawn in one stroke: its middle is wound twice, so even-odd says out.
    const std::vector<Vec2> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const std::vector<Vec2> ell = {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}};
    struct Case {
        const std::vector<Vec2>* poly;
        Vec2 p;
        bool inside;
    } cases[] = {
        {&star, {50, 50}, false}, {&star, {50, 10}, true}, {&star, {10, 38}, true}, {&star, {50, 95}, false},
        {&ell, {5, 25}, true},    {&ell, {20, 10}, false}, {&ell, {25, 25}, true}, {&ell, {-1, 5}, false},
        {&ell, {5, 0}, true},     // on the top edge: half-open edges count it once
    };
    for (const Case& c : cases)
        EXPECT_EQ(Image::PolygonContains(*c.poly, c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(Image::PolygonContains({{0, 0}, {10, 0}}, {5, 0}));
}

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, APolygonImageTakesTapsOnlyInsideItsPolygon) {
    Image* region = ImageBox(canvasObject, "region", 100, 100, 300, 300);
    region->polygon = {{0, 0}, {300, 0}, {0, 300}};  // the upper-left half of its rect
    int taps = 0;
    region->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++taps; });
    EXPECT_EQ(EventSystem::Tap(Vec2{150, 150}), region->gameObject());
    EXPECT_EQ(EventSystem::Tap(Vec2{350, 350}), nullptr);  // inside the rect, outside the triangle
    EXPECT_EQ(EventSystem::Tap(region->gameObject()), region->gameObject());
    EXPECT_EQ(taps, 2);
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheTap) {
    Image* back = ImageBox(canvasObject, "back", 100, 100, 400, 200);
    int clicks = 0;
    back->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    EXPECT_EQ(EventSystem::Tap(Vec2{150, 150}), back->gameObject());
    EXPECT_EQ(clicks, 1);

    // A later sibling overlapping the button blocks it.
    Image* cover = ImageBox(canvasObject, "cover", 0, 0, 300, 300);
    EXPECT_EQ(EventSystem::Tap(Vec2{150, 150}), cover->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Tap(Vec2{400, 150}), back->gameObject());  // outside the cover
    EXPECT_EQ(clicks, 2);

    // Taps fall through a cover that takes none, that is hidden, or whose group lets them by.
    cover->raycastTarget = false;
    EventSystem::Tap(Vec2{150, 150});
    cover->raycastTarget = true;
    cover->gameObject()->SetActive(false);
    EventSystem::Tap(Vec2{150, 150});
    cover->gameObject()->SetActive(true);
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EventSystem::Tap(Vec2{150, 150});
    EXPECT_EQ(clicks, 5);

    // A canvas sorted above covers the first canvas whatever the creation order.
    group->blocksRaycasts = true;
    canvas->sortingOrder = 5;
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<Canvas>()->sortingOrder = 1;
    Image* inPopup = ImageBox(popup, "panel", 0, 0, 1080, 1920);
    EXPECT_EQ(EventSystem::Tap(Vec2{400, 150}), back->gameObject());
    canvas->sortingOrder = 0;
    EXPECT_EQ(EventSystem::Tap(Vec2{400, 150}), inPopup->gameObject());
    EXPECT_EQ(clicks, 6);
    const auto draw = DrawList();
    ASSERT_EQ(draw.size(), 3u);
    EXPECT_EQ(draw.back(), inPopup);
}

TEST_F(EventSystemTest, ANonInteractableButtonNeitherClicksNorPassesTheTapOn) {
    Image* under = ImageBox(canvasObject, "under", 0, 0, 500, 500);
    int below = 0, above = 0;
    under->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++below; });
    Image* top = ImageBox(canvasObject, "top", 0, 0, 200, 200);
    auto* button = top->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&] { ++above; });
    button->interactable = false;
    EventSystem::Tap(Vec2{100, 100});
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(above + below, 0);
    button->interactable = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    auto* button = ImageBox(canvasObject, "b", 0, 0, 100, 100)->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    std::string logged;
    Debug::E_LogMessage.Add(this, [&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception) logged = text;
    });
    EXPECT_NO_THROW(EventSystem::Tap(Vec2{50, 50}));
    EXPECT_EQ(logged, "boom");
    Debug::E_LogMessage.Remove(this);
}

// A list of buttons in a scroll view: 500 units of viewport over 1500 of content.
struct ScrollList {
    ScrollView* view;
    RectTransform* content;
    Button* first;
    int clicks = 0;
};

ScrollList MakeList(GameObject* parent) {
    ScrollList list{};
    GameObject* viewObject = GameObject::Create("List", parent);
    RectTransform::Ensure(viewObject)->Place({0, 0}, {100, 200}, {600, 500});
    viewObject->AddComponent<Image>();  // takes drags that start between the rows
    list.view = viewObject->AddComponent<ScrollView>();
    list.view->inertia = false;
    GameObject* contentObject = GameObject::Create("Content", viewObject);
    list.content = RectTransform::Ensure(contentObject);
    list.content->SetAnchors({0, 0}, {1, 0});
    list.content->pivot = {0.5f, 0};
    list.content->sizeDelta = {0, 0};
    auto* layout = contentObject->AddComponent<VerticalLayoutGroup>();
    layout->fitHeight = true;
    layout->childControlWidth = true;
    list.view->content = list.content;
    for (int i = 0; i < 15; ++i) {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), contentObject);
        RectTransform::Ensure(row)->sizeDelta = {0, 100};
        row->AddComponent<Image>();
        auto* b = row->AddComponent<Button>();
        if (i == 0) list.first = b;
    }
    return list;
}

TEST_F(EventSystemTest, DraggingAListScrollsItAndCancelsTheClick) {
    ScrollList list = MakeList(canvasObject);
    list.first->onClick.AddListener([&] { ++list.clicks; });
    Frame();  // lays the rows out
    EXPECT_FLOAT_EQ(list.content->WorldRect().height, 1500);
    EXPECT_FLOAT_EQ(list.view->verticalNormalizedPosition(), 1);

    // Press on the first row and drag up by 300 over a few frames.
    Input::TouchDown(0, Screen({300, 250}));
    Frame();
    EXPECT_TRUE(list.first->pressed());
    for (int step = 1; step <= 3; ++step) {
        Input::TouchMove(0, Screen({300, 250.0f - 100.0f * static_cast<float>(step)}));
        Frame();
    }
    EXPECT_FALSE(list.first->pressed());
    EXPECT_NEAR(list.content->WorldRect().y, 200 - 300, 1e-3f);
    EXPECT_NEAR(list.view->verticalNormalizedPosition(), 0.7f, 1e-4f);
    // The finger comes back and lifts over the same button: still a scroll, not a click.
    Input::TouchMove(0, Screen({300, 250}));
    Frame();
    Input::TouchUp(0, Screen({300, 250}));
    Frame();
    EXPECT_EQ(list.clicks, 0);
    EXPECT_NEAR(list.content->WorldRect().y, 200, 1e-3f);
    EventSystem::Drag({300, 550}, {300, 250});

    // Dragging far past the end stops at the last row.
    EventSystem::Drag({300, 650}, {300, -1000});
    const Rect end = list.content->WorldRect();
    EXPECT_NEAR(end.y + end.height, 700, 1e-3f);  // the viewport's bottom edge
    EXPECT_NEAR(list.view->verticalNormalizedPosition(), 0, 1e-4f);

    // The first row is now scrolled out of the viewport: a tap where it is does not reach it.
    const Rect firstRow = RectTransform::Of(list.first->gameObject())->WorldRect();
    EXPECT_LT(firstRow.y + firstRow.height, 200);
    Rect clip;
    ASSERT_TRUE(ScrollView::ClipRect(list.first->gameObject(), clip));
    EXPECT_EQ(clip, (Rect{100, 200, 600, 500}));
    EXPECT_EQ(EventSystem::Tap(Vec2{300, firstRow.y + 50}), nullptr);

    // Back at the top, a tap that lands and lifts within one frame is a click.
    list.view->verticalNormalizedPosition(1);
    Input::TouchDown(0, Screen({300, 250}));
    Input::TouchUp(0, Screen({300, 250}));
    Frame();
    Frame();
    EXPECT_EQ(list.clicks, 1);
}

TEST_F(EventSystemTest, AFlickGlidesOnAndSlowsDown) {
    ScrollList list = MakeList(canvasObject);
    list.view->inertia = true;
    Frame();
    Input::TouchDown(0, Screen({300, 600}));
    Frame();
    for (int step = 1; step <= 4; ++step) {
        Input::TouchMove(0, Screen({300, 600.0f - 40.0f * static_cast<float>(step)}));
        Frame();
    }
    Input::TouchUp(0, Screen({300, 440}));
    Frame();
    const float released = list.content->WorldRect().y;
    EXPECT_GT(list.view->velocity.Length(), 0);
    for (int i = 0; i < 300; ++i) Frame();  // five seconds of glide at most
    const float settled = list.content->WorldRect().y;
    EXPECT_LT(settled, released - 10);  // it went on moving up
    EXPECT_EQ(list.view->velocity.Length(), 0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(list.content->WorldRect().y, settled);
}

TEST_F(EventSystemTest, PointerOverTheInterfaceIgnoresWorldCanvases) {
    GameObject* world = GameObject::Create("Map");
    auto* mapCanvas = world->AddComponent<Canvas>();
    mapCanvas->worldSpace = true;
    mapCanvas->sortingOrder = -1;
    ImageBox(world, "region", 0, 0, 1080, 1920);
    ImageBox(canvasObject, "hud", 0, 0, 1080, 100);

    Input::TouchDown(0, Screen({500, 50}));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::TouchMove(0, Screen({500, 900}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));  // over the map only
    EXPECT_NE(EventSystem::Raycast(Screen({500, 900})), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));  // no such finger
}

}  // namespace
}  // namespace engine::ui::testing
