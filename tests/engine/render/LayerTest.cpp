// A cached layer draws the same picture as its graphics drawn one by one, reuses it while
// nothing in it changes, moves it with its root, and draws it afresh on a change of content
// or, once the zoom rests, of scale.

#include <SDL.h>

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

TEST_F(LayerTest, ChangedContentIsDrawnAfresh) {
    engine::render::Offscreen target(kW, kH);
    target.Render();
    fill->color = Color::FromBytes(40, 200, 60);
    target.Render();
    EXPECT_EQ(target.renderer().stats().layersDrawn, 1u);
    ExpectSameAsUncached(target);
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
