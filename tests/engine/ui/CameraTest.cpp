// A camera over a world: which camera is the main one, what its view takes in as the world
// under it moves, a canvas bound to it taking taps as the world's, and a nested canvas drawn in
// its own turn or in its parent's.

#include <algorithm>

#include "engine/ui/Camera.h"
#include "engine/ui/DrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

class CameraTest : public UiTest {};

TEST_F(CameraTest, TheMainCameraIsTheFirstLiveEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* side = Box(canvasObject, "Side", 0, 0, 100, 100)->AddComponent<Camera>();
    side->isMain = false;
    auto* first = Box(canvasObject, "First", 0, 0, 100, 100)->AddComponent<Camera>();
    auto* second = Box(canvasObject, "Second", 0, 0, 100, 100)->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    GameObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    first->enabled(true);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, TheViewIsThePartOfTheWorldInSightAndFollowsItsMoves) {
    // A viewport of 400 x 300 units at (100, 200) over a world of 800 x 600 drawn at half size.
    GameObject* port = Box(canvasObject, "Viewport", 100, 200, 400, 300);
    auto* world = RectTransform::Of(Box(port, "World", 0, 0, 800, 600));
    world->scale = {0.5f, 0.5f};
    auto* camera = port->AddComponent<Camera>();
    camera->world = world;
    Rect view = camera->ViewRect();
    EXPECT_NEAR(view.x, 0, 1e-3f);
    EXPECT_NEAR(view.width, 800, 1e-3f);
    EXPECT_NEAR(view.height, 600, 1e-3f);

    // At full size and moved 200 units left, the camera sees 400 x 300 of it from x 200.
    world->scale = {1, 1};
    world->anchoredPosition = {-200, 0};
    view = camera->ViewRect();
    EXPECT_NEAR(view.x, 200, 1e-3f);
    EXPECT_NEAR(view.y, 0, 1e-3f);
    EXPECT_NEAR(view.width, 400, 1e-3f);
    EXPECT_NEAR(view.height, 300, 1e-3f);
    const Vec2 at = camera->WorldToCanvas({300, 100});
    EXPECT_NEAR(at.x, 200, 1e-3f);
    EXPECT_NEAR(at.y, 300, 1e-3f);
    EXPECT_NEAR(camera->CanvasToWorld(at).x, 300, 1e-3f);

    // Moved out of the viewport, the world is out of sight; without a world there is none.
    world->anchoredPosition = {-900, 0};
    EXPECT_EQ(camera->ViewRect().width, 0);
    camera->world = nullptr;
    EXPECT_EQ(camera->ViewRect().width, 0);
    EXPECT_FALSE(camera->Show({0, 0, 10, 10})) << "no zoom view to move the world";
}

TEST_F(CameraTest, ACanvasBoundToACameraTakesTapsAsTheWorldsWhileTheCameraLives) {
    GameObject* worldObject = GameObject::Create("WorldCanvas");
    auto* world = worldObject->AddComponent<Canvas>();
    world->sortingOrder = 5;
    ImageBox(worldObject, "Land", 0, 0, 1080, 1920);
    auto* camera = Box(canvasObject, "Camera", 0, 0, 1080, 1920)->AddComponent<Camera>();
    world->renderMode = Canvas::RenderMode::CameraSpace;
    world->worldCamera = camera;
    const Vec2 at = Screen({540, 960});
    Input::TouchDown(0, at);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0)) << "a tap on the world";
    GameObject::DestroyImmediate(camera->gameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0)) << "no camera: an overlay again";
    Input::TouchUp(0, at);
}

TEST_F(CameraTest, ANestedCanvasDrawsInItsOwnTurnOrInItsParentsPlace) {
    // The screen canvas (order 0) holds a nested layer at order 10; a second canvas at order 5.
    GameObject* layerObject = Box(canvasObject, "Layer", 0, 0, 100, 100);
    auto* layer = layerObject->AddComponent<Canvas>();
    layer->sortingOrder = 10;
    Image* nested = ImageBox(layerObject, "Nested", 0, 0, 100, 100);
    Image* after = ImageBox(canvasObject, "After", 0, 0, 100, 100);
    GameObject* otherObject = GameObject::Create("Other");
    otherObject->AddComponent<Canvas>()->sortingOrder = 5;
    Image* other = ImageBox(otherObject, "OtherImage", 0, 0, 100, 100);
    auto place = [](const Graphic* g) {
        const std::vector<Graphic*> list = DrawList();
        return std::find(list.begin(), list.end(), g) - list.begin();
    };
    EXPECT_LT(place(after), place(other));
    EXPECT_LT(place(other), place(nested)) << "its own turn, over the order 5 canvas";
    EXPECT_EQ(EventSystem::Raycast(Screen({50, 50})), nested);

    layer->overrideSorting = false;
    EXPECT_LT(place(nested), place(after)) << "in its place in the tree, before its later sibling";
    EXPECT_LT(place(after), place(other));
    EXPECT_EQ(EventSystem::Raycast(Screen({50, 50})), other);
}

}  // namespace
}  // namespace engine::ui::testing
