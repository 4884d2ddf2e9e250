// A cached layer draws the same picture as its graphics drawn one by one, reuses it while
// nothing in it changes, moves it with its root, draws again only the part a change of
// content touches, and draws it afresh once the zoom rests at a new scale.

#include <SDL.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/core/FrameRequest.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

class LayerTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GameObject* canvas = MakeCanvas(Color::FromBytes(20, 30, 90));
        land = Child(canvas, "Land", {40, 80}, {1600, 2400});
        layer = land->AddComponent<CachedLayer>();
        layer->backdrop = Color::FromBytes(120, 160, 170);
        // The sea the layer is painted over, drawn as a graphic when the layer is off.
        land->AddComponent<Image>()->color = layer->backdrop;
        GameObject* region = Child(land, "Region", {60, 60}, {500, 500});
        fill = region->AddComponent<Image>();
        fill->polygon = {{0, 0}, {500, 40}, {420, 500}, {200, 300}, {10, 460}};
        fill->color = Color::FromBytes(200, 60, 40);
        fill->outlineColor = Color::FromBytes(70, 60, 50);
        fill->outlineWidth = 6;
        GameObject* plaque = Child(land, "Plaque", {300, 900}, {520, 160});
        auto* board = plaque->AddComponent<Image>();
        board->color = Color::FromBytes(243, 232, 207);
        board->cornerRadius = 40;
        board->outlineColor = Color::FromBytes(90, 70, 40);
        board->outlineWidth = 8;
        GameObject* name = Child(plaque, "Name", {0, 0}, {520, 160});
        auto* text = name->AddComponent<Text>();
        text->text = "Glenhollow";
        text->fontSize = 90;
        text->color = Color::FromBytes(30, 20, 10);
        token = Child(land, "Token", {600, 300}, {160, 200});
        token->AddComponent<CachedLayer>()->cached = false;
        token->AddComponent<Image>()->color = Color::FromBytes(250, 210, 60, 0.8f);
    }

    // The picture as drawn without the layer, on a renderer of its own.
    void ExpectSameAsUncached(engine::render::Offscreen& cached) {
        layer->enabled(false);
        engine::render::Offscreen plain(kW, kH);
        plain.Render();
        layer->enabled(true);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                differ += !Near(PixelAt(cached.surface(), x, y), PixelAt(plain.surface(), x, y), 1);
        EXPECT_EQ(differ, 0) << "pixels unlike the graphics drawn one by one";
    }

    GameObject* land = nullptr;
    GameObject* token = nullptr;
    CachedLayer* layer = nullptr;
    Image* fill = nullptr;
};

TEST_F(LayerTest, ReusedWhileStillAndMovedWithItsRoot) {
    engine::render::Offscreen target(kW, kH);
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 1u);
    ExpectSameAsUncached(target);

    // A still frame draws nothing at all.
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 0u);
    EXPECT_EQ(target.renderer().stats().redrawn.w * target.renderer().stats().redrawn.h, 0);
    ExpectSameAsUncached(target);

    // Panned by whole pixels (4 canvas units each): the picture moves, nothing is redrawn,
    // and the live token follows above it.
    RectTransform::Of(land)->anchoredPosition += Vec2{-16, 12};
    RectTransform::Of(token)->anchoredPosition += Vec2{40, 0};
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 0u);
    ExpectSameAsUncached(target);

    // Moved so far that the picture no longer covers the view: drawn afresh.
    RectTransform::Of(land)->anchoredPosition += Vec2{-400, -600};
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 1u);
    ExpectSameAsUncached(target);
}

// A change of one graphic draws its part of the picture again (its old and new bounds, with
// every graphic beneath and above it there, cut to that part); the picture comes out the
// same, pixel for pixel, as one drawn whole. A change over most of it draws it whole.
TEST_F(LayerTest, ChangedContentRedrawsItsPartAsTheWholeWouldBe) {
    // A zoomed map: its name and sprites are stretched copies, which come out otherwise when
    // cut by the part drawn again, and so are drawn whole.
    RectTransform::Of(land)->scale = {0.9f, 0.9f};
    // A neighbour over part of the region, and a blended wash over part of the region and of
    // the name, so that the part drawn again cuts through shapes that reach beyond it.
    GameObject* next = Child(land, "Neighbour", {380, 300}, {600, 500});
    auto* neighbour = next->AddComponent<Image>();
    neighbour->polygon = {{0, 40}, {560, 0}, {600, 480}, {30, 420}};
    neighbour->color = Color::FromBytes(90, 140, 60);
    neighbour->outlineColor = Color::FromBytes(70, 60, 50);
    neighbour->outlineWidth = 6;
    auto* wash = Child(land, "Wash", {150, 250}, {900, 700})->AddComponent<Image>();
    wash->color = Color::FromBytes(255, 255, 255, 0.3f);
    wash->polygon = {{0, 0}, {900, 0}, {900, 700}, {0, 700}};
    auto* board = GameObject::Find("Plaque")->GetComponent<Image>();
    const struct {
        const char* change;
        std::function<void()> apply;
        bool patched;
    } cases[] = {
        {"the region's colour", [&] { fill->color = Color::FromBytes(40, 200, 60); }, true},
        {"the neighbour's colour", [&] { neighbour->color = Color::FromBytes(160, 90, 200); }, true},
        {"a plaque under its name", [&] { board->color = Color::FromBytes(200, 220, 250); }, true},
        {"a wash over part of the name", [&] { wash->color = Color::FromBytes(250, 240, 200, 0.4f); }, true},
        {"the region moved", [&] { RectTransform::Of(fill->gameObject())->anchoredPosition += Vec2{37, -23}; }, true},
        {"the sea under everything", [&] { land->GetComponent<Image>()->color = Color::FromBytes(100, 150, 160); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        engine::render::Offscreen target(kW, kH);
        target.Render();
        c.apply();
        target.Render();
        EXPECT_EQ(target.renderer().stats().layersPatched, c.patched ? 1u : 0u);
        EXPECT_EQ(target.renderer().stats().layersDrawn, c.patched ? 0u : 1u);
        // The whole screen from the picture kept, against a picture drawn whole.
        target.renderer().Invalidate();
        target.Render();
        EXPECT_EQ(target.renderer().stats().layersReused, 1u);
        engine::render::Offscreen whole(kW, kH);
        whole.Render();
        EXPECT_EQ(whole.renderer().stats().layersDrawn, 1u);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += !(PixelAt(target.surface(), x, y) == PixelAt(whole.surface(), x, y));
        EXPECT_EQ(differ, 0) << "pixels unlike the picture drawn whole";
        ExpectSameAsUncached(target);
    }
}

TEST_F(LayerTest, ZoomStretchesThePictureUntilItRests) {
    engine::render::Offscreen target(kW, kH);
    target.Render();
    // A jump of zoom is drawn sharp at once.
    RectTransform::Of(land)->scale = {1.1f, 1.1f};
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 1u);
    ExpectSameAsUncached(target);
    (void)engine::TakeFrameRequest();
    // On the next frame the zoom still moves: the old picture stands in, and a frame is asked
    // for so that it is drawn sharp once the zoom rests.
    RectTransform::Of(land)->scale = {1.15f, 1.15f};
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 0u);
    EXPECT_TRUE(engine::TakeFrameRequest());
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 1u);
    ExpectSameAsUncached(target);
}

TEST_F(LayerTest, SeeThroughBackdropDrawsTheGraphicsOneByOne) {
    layer->backdrop.a = 0.5f;
    engine::render::Offscreen target(kW, kH);
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 0u);
    EXPECT_EQ(target.renderer().stats().layersReused, 0u);
    ExpectSameAsUncached(target);
}

}  // namespace
}  // namespace test
