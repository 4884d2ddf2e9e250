#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect want;  // in the 1080 x 1920 canvas, y down
};

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectInItsParent) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom-right corner, y down", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        {"pivot off the anchor", {0.5f, 0}, {0.5f, 0}, {0, 1}, {0, 300}, {200, 100}, {540, 200, 200, 100}},
        {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        {"top bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 100}, {20, 30, 1040, 100}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = RectTransform::Ensure(GameObject::Create(c.what, canvasObject));
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->WorldRect(), c.want);
        ExpectRect(rt->LocalRect(), c.want);  // the canvas is the parent's rect
    }
}

TEST_F(RectTransformTest, StretchAndOffsetsKeepTheOppositeCorner) {
    auto* rt = RectTransform::Ensure(GameObject::Create("panel", canvasObject));
    rt->Stretch(10, 20, 30, 40);
    ExpectRect(rt->WorldRect(), {10, 20, 1040, 1860});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));

    rt->offsetMin({0, 0});  // the bottom-right corner stays
    ExpectRect(rt->WorldRect(), {0, 0, 1050, 1880});
}

TEST_F(RectTransformTest, ScaleAboutThePivotCarriesTheChildren) {
    GameObject* parent = Box(canvasObject, "parent", 100, 100, 400, 200);
    auto* prt = RectTransform::Of(parent);
    prt->pivot = {0.5f, 0.5f};
    prt->anchoredPosition = {300, 200};  // same rect, pivot at its centre
    ExpectRect(prt->WorldRect(), {100, 100, 400, 200});
    prt->scale = {2, 2};
    ExpectRect(prt->WorldRect(), {-100, 0, 800, 400});

    auto* child = RectTransform::Of(Box(parent, "child", 0, 0, 100, 50));
    ExpectRect(child->WorldRect(), {-100, 0, 200, 100});
    ExpectRect(child->LocalRect(), {0, 0, 100, 50});
    EXPECT_EQ(child->WorldScale(), (Vec2{2, 2}));
    const Vec2 back = child->WorldToLocal(child->LocalToWorld({25, 10}));
    EXPECT_NEAR(back.x, 25, 1e-4f);
    EXPECT_NEAR(back.y, 10, 1e-4f);

    // An animator's offset moves the rect without touching anchoredPosition.
    child->animatedOffset = {10, 0};
    ExpectRect(child->WorldRect(), {-80, 0, 200, 100});
    EXPECT_EQ(child->anchoredPosition, (Vec2{0, 0}));

    child->SetWorldPivot({500, 500});
    EXPECT_NEAR(child->WorldPivot().x, 500, 1e-3f);
    EXPECT_NEAR(child->WorldPivot().y, 500, 1e-3f);
}

TEST_F(RectTransformTest, AnObjectWithoutARectPassesItsParentsRectOn) {
    GameObject* panel = Box(canvasObject, "panel", 100, 100, 400, 200);
    GameObject* group = GameObject::Create("group", panel);  // no RectTransform
    auto* rt = RectTransform::Of(Box(group, "leaf", 10, 10, 50, 50));
    ExpectRect(rt->WorldRect(), {110, 110, 50, 50});
}

// A rect's frame is kept between queries: every change above a grandchild must still reach it.
TEST_F(RectTransformTest, AGrandchildFollowsEveryChangeAboveIt) {
    GameObject* outer = Box(canvasObject, "outer", 100, 100, 400, 400);
    GameObject* middle = Box(outer, "middle", 10, 10, 200, 200);
    auto* leaf = RectTransform::Of(Box(middle, "leaf", 5, 5, 20, 20));
    ExpectRect(leaf->WorldRect(), {115, 115, 20, 20});

    RectTransform::Of(outer)->anchoredPosition += Vec2{50, 0};
    ExpectRect(leaf->WorldRect(), {165, 115, 20, 20});
    RectTransform::Of(middle)->animatedOffset = {0, 30};
    ExpectRect(leaf->WorldRect(), {165, 145, 20, 20});
    RectTransform::Of(middle)->animatedOffset = {0, 0};
    RectTransform::Of(outer)->scale = {2, 2};  // about the outer's top-left pivot
    ExpectRect(leaf->WorldRect(), {180, 130, 40, 40});
    RectTransform::Of(outer)->scale = {1, 1};

    // A new parent, then a rect taken away from the middle object (it passes the outer's on).
    GameObject* other = Box(canvasObject, "other", 300, 0, 100, 100);
    middle->SetParent(other);
    ExpectRect(leaf->WorldRect(), {315, 15, 20, 20});
    GameObject::DestroyImmediate(RectTransform::Of(middle));
    ExpectRect(leaf->WorldRect(), {305, 5, 20, 20});

    // The screen changing size changes a stretched rect's size.
    RectTransform::Of(other)->Stretch();
    const Rect before = leaf->WorldRect();
    Canvas::SetScreenSize(1080, 1920);
    EXPECT_EQ(leaf->WorldRect(), before);  // the canvas still matches the reference width
    Canvas::SetScreenSize(540, 1170);
    auto* tall = RectTransform::Of(Box(other, "tall", 0, 0, 0, 0));
    tall->SetAnchors({0, 1}, {0, 1});
    EXPECT_NEAR(tall->WorldRect().y, canvas->CanvasRect().height, 1e-3f);
}

struct ScaleCase {
    int screenW, screenH;
    float match;
    float scale;
    Vec2 canvasSize;
};

TEST_F(RectTransformTest, CanvasMatchesTheReferenceWidthOrHeight) {
    const ScaleCase cases[] = {
        {540, 960, 0, 0.5f, {1080, 1920}},      // the default screen, same aspect as the reference
        {1080, 2400, 0, 1.0f, {1080, 2400}},    // a taller phone sees more height
        {1080, 2400, 1, 1.25f, {864, 1920}},    // matching height shows less width instead
        {1080, 3840, 0.5f, 1.41421f, {763.68f, 2715.29f}},  // halfway blends in log space
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        Canvas::SetScreenSize(c.screenW, c.screenH);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->CanvasRect().width, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas->CanvasRect().height, c.canvasSize.y, 0.05f);
        const Vec2 p = canvas->ScreenToCanvas(canvas->CanvasToScreen({300, 400}));
        EXPECT_NEAR(p.x, 300, 1e-3f);
        EXPECT_NEAR(p.y, 400, 1e-3f);
        // A rect stretched over the canvas follows the screen.
        auto* full = RectTransform::Ensure(GameObject::Create("full", canvasObject));
        full->Stretch();
        EXPECT_NEAR(full->WorldRect().height, c.canvasSize.y, 0.05f);
    }
}

TEST_F(RectTransformTest, ATurnedRectTakesTapsWhereItIsDrawnAndItsChildrenTurnWithIt) {
    // A long thin arrow centred at (500, 500), turned a quarter clockwise: it now stands upright.
    Image* arrow = ImageBox(canvasObject, "Arrow", 300, 480, 400, 40);
    auto* rt = RectTransform::Of(arrow->gameObject());
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {500, 500};
    rt->rotation = 90;
    EXPECT_TRUE(arrow->HitTest({500, 340}));   // above the centre, where the tip now is
    EXPECT_FALSE(arrow->HitTest({660, 500}));  // where the tip was before it turned
    // A badge at the arrow's right end turns with it, to below the centre.
    Image* badge = ImageBox(arrow->gameObject(), "Badge", 380, 10, 20, 20);
    const RectTransform::Turn turn = RectTransform::Of(badge->gameObject())->WorldTurn();
    const Vec2 at = turn.Apply({690, 500});
    EXPECT_NEAR(at.x, 500, 1e-3f);
    EXPECT_NEAR(at.y, 690, 1e-3f);
    EXPECT_TRUE(badge->HitTest({500, 690}));
    EXPECT_EQ(EventSystem::Tap(Vec2{500, 340}), arrow->gameObject());
}

}  // namespace
}  // namespace engine::ui::testing
