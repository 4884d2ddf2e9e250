// Panels in the house look, long clipped lists, and labels whose colours or widths must not
// depend on when they were first drawn.

#include <gtest/gtest.h>

#include "engine/render/Offscreen.h"
#include "engine/render/PanelCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ClipCorners.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

using PanelTest = RenderTest;

TEST_F(PanelTest, ARoundedPanelsRimFollowsItsCornersInsideThePanel) {
    // At a scale of 0.25: a 400 x 240 panel is 100 x 60 pixels at (25, 25), corners of 10
    // pixels, a rim of 4.
    engine::GameObject* canvas = MakeCanvas(Color::Black());
    auto* panel = Child(canvas, "Panel", {100, 100}, {400, 240})->AddComponent<Image>();
    panel->color = Color::Blue();
    panel->cornerRadius = 40;
    panel->outlineColor = Color::Red();
    panel->outlineWidth = 16;
    engine::render::Offscreen target(kW, kH);
    target.Render();
    SDL_Surface* s = target.surface();
    const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_TRUE(Near(PixelAt(s, 24, 50), black));   // just outside the left edge: nothing
    EXPECT_TRUE(Near(PixelAt(s, 50, 24), black));   // just outside the top edge
    EXPECT_TRUE(Near(PixelAt(s, 25, 50), red));     // the rim starts on the edge, inside
    EXPECT_TRUE(Near(PixelAt(s, 28, 50), red));
    EXPECT_TRUE(Near(PixelAt(s, 30, 50), blue));    // and is 4 pixels wide
    EXPECT_TRUE(Near(PixelAt(s, 26, 26), black));   // the corner is round: its tip is empty
    EXPECT_TRUE(Near(PixelAt(s, 29, 29), red));     // and the rim bends along it
    EXPECT_TRUE(Near(PixelAt(s, 75, 55), blue));
}

// A list inside a rounded panel: rows scrolled under the panel's corners stay inside its
// rounded shape, and the caps are only in the corners.
TEST_F(PanelTest, AListInARoundedPanelKeepsItsRowsOutOfTheCorners) {
    // At a scale of 0.25 the panel is 100 x 60 pixels at (25, 25) with corners of 10 pixels.
    engine::GameObject* canvas = MakeCanvas(Color::Black());
    engine::GameObject* panel = Child(canvas, "Panel", {100, 100}, {400, 240});
    auto* fill = panel->AddComponent<Image>();
    fill->color = Color::Blue();
    fill->cornerRadius = 40;
    engine::GameObject* view = Child(panel, "List", {0, 0}, {400, 240});
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    engine::GameObject* content = Child(view, "Content", {0, 0}, {400, 20 * 60.0f});
    scroll->content = RectTransform::Of(content);
    for (int i = 0; i < 20; ++i)
        Child(content, "Row", {0, 60.0f * static_cast<float>(i)}, {400, 60})->AddComponent<Image>()->color =
            i % 2 ? Color::Red() : Color::Green();
    engine::GameObject* capsObject = engine::GameObject::Create("Corners", view);
    RectTransform::Ensure(capsObject)->Stretch();
    auto* caps = capsObject->AddComponent<engine::ui::ClipCorners>();
    caps->color = Color::Black();
    caps->radius = 40;

    engine::render::Offscreen target(kW, kH);
    const Rgba black{0, 0, 0, 255};
    for (float at : {1.0f, 0.5f}) {  // at the top, then scrolled to the middle of the list
        scroll->verticalNormalizedPosition(at);
        target.Render();
        SDL_Surface* s = target.surface();
        for (auto [x, y] : {std::pair{26, 26}, {123, 26}, {26, 83}, {123, 83}})
            EXPECT_TRUE(Near(PixelAt(s, x, y), black)) << "corner pixel " << x << "," << y << " " << PixelAt(s, x, y);
        for (auto [x, y] : {std::pair{30, 30}, {119, 30}, {30, 79}, {119, 79}, {36, 25}, {25, 36}, {75, 55}})
            EXPECT_FALSE(Near(PixelAt(s, x, y), black)) << "row pixel " << x << "," << y << " " << PixelAt(s, x, y);
    }
    // Without the caps the rows reach into the corners: the sampled corners were the caps.
    caps->enabled(false);
    target.Render();
    EXPECT_FALSE(Near(PixelAt(target.surface(), 26, 26), black));
}

TEST_F(PanelTest, APanelsShadowFallsBesideItAndFadesOut) {
    engine::GameObject* canvas = MakeCanvas(Color::White());
    auto* panel = Child(canvas, "Panel", {100, 100}, {400, 240})->AddComponent<Image>();
    panel->color = Color::Blue();
    panel->cornerRadius = 40;
    panel->shadowColor = Color::Black();
    panel->shadowBlur = 32;
    panel->shadowOffset = {0, 16};
    engine::render::Offscreen target(kW, kH);
    target.Render();
    SDL_Surface* s = target.surface();
    const Rgba near = PixelAt(s, 50, 87), far = PixelAt(s, 50, 93), gone = PixelAt(s, 50, 110);
    EXPECT_LT(near.r, far.r);  // darker close under the panel
    EXPECT_LT(far.r, 255);
    EXPECT_EQ(gone.r, 255);
}

TEST_F(PanelTest, AListOfThreeThousandRowsKeepsTextureMemoryForTheRowsInView) {
    engine::GameObject* canvas = MakeCanvas(Color::Black());
    engine::GameObject* view = Child(canvas, "Log", {0, 0}, {1080, 800});
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    engine::GameObject* content = Child(view, "Content", {0, 0}, {1080, 3000 * 80.0f});
    scroll->content = RectTransform::Of(content);
    for (int i = 0; i < 3000; ++i) {
        auto* t = Child(content, "Row", {0, 80.0f * static_cast<float>(i)}, {1080, 80})->AddComponent<Text>();
        t->text = "[" + std::to_string(i) + "] the rivals march on the northern border";
    }
    engine::render::Offscreen target(kW, kH);
    for (int frame = 0; frame < 30; ++frame) {
        scroll->verticalNormalizedPosition(1 - static_cast<float>(frame) / 29);
        target.Render();
    }
    const auto& st = target.renderer().stats();
    EXPECT_LT(st.textBytes, 40u << 20);
    EXPECT_LE(st.graphicsDrawn, 14u);  // the rows in view and their neighbours, and the background
}

TEST_F(PanelTest, AColouredRunLooksTheSameWhetherFirstDrawnMidFadeOrNot) {
    auto draw = [&](float firstAlpha) {
        engine::GameObject* canvas = MakeCanvas(Color::Black());
        auto* t = Child(canvas, "Label", {0, 0}, {1080, 200})->AddComponent<Text>();
        t->fontSize = 160;
        t->text = "<color=#ff000080>##</color>";
        engine::render::Offscreen target(kW, kH);
        t->color = {1, 1, 1, firstAlpha};
        target.Render();
        t->color = Color::White();
        target.Render();
        const Rgba p = PixelAt(target.surface(), 20, 25);
        engine::Engine::Shutdown();
        return p;
    };
    const Rgba fresh = draw(1), afterFade = draw(0.5f);
    EXPECT_GT(fresh.r, 60);
    EXPECT_TRUE(Near(fresh, afterFade, 2)) << fresh << " vs " << afterFade;
}

TEST_F(PanelTest, TextMeasuredBeforeTheFirstFrameMeasuresAsDrawn) {
    engine::GameObject* canvas = MakeCanvas(Color::Black());
    auto* t = Child(canvas, "Label", {0, 0}, {1080, 200})->AddComponent<Text>();
    t->fontSize = 40;
    t->text = "Gold, wood, iron and food: the year's harvest";
    const float before = t->PreferredSize().x;
    engine::render::Offscreen target(kW, kH);
    target.Render();
    EXPECT_FLOAT_EQ(t->PreferredSize().x, before);
}

TEST(PanelPaintTest, CoverageIsSmoothAtTheCornersAndFullInside) {
    engine::render::PanelLook look;
    look.width = 40;
    look.height = 20;
    look.radius = 8;
    std::vector<uint32_t> px(40 * 20);
    engine::render::PanelCache::Paint(look, 0, px.data());
    auto alpha = [&](int x, int y) { return px[static_cast<size_t>(y * 40 + x)] >> 24; };
    EXPECT_EQ(alpha(20, 10), 255u);
    EXPECT_EQ(alpha(0, 0), 0u);
    const uint32_t edge = alpha(2, 2);  // on the arc: partly covered
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
}

}  // namespace
}  // namespace test
