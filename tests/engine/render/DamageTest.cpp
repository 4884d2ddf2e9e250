// A frame on the software renderer redraws only where something changed, and what it leaves
// on the target is the picture a whole frame would have drawn.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

// Builds the scene both tests change: an outlined panel with a label, a see-through square
// overlapping its lower right corner, and a rect far below. The tests keep one target alive across
// all steps, so each frame starts from the pixels the last one left.
class DamageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvas = MakeCanvas(Color::FromBytes(20, 30, 90));
        panel = Child(canvas, "Panel", {100, 100}, {500, 300});
        auto* board = panel->AddComponent<Image>();
        board->color = Color::FromBytes(243, 232, 207);
        board->cornerRadius = 40;
        board->outlineColor = Color::FromBytes(90, 70, 40);
        board->outlineWidth = 8;
        GameObject* label = Child(panel, "Label", {20, 20}, {460, 120});
        text = label->AddComponent<Text>();
        text->text = "Year 12";
        text->fontSize = 80;
        text->color = Color::FromBytes(30, 20, 10);
        square = Child(canvas, "Square", {400, 300}, {300, 300});
        // At 0.7 alpha the panel shows through where the two overlap (400 to 600 across, 300 to
        // 400 down), so a redraw there must lay the graphics down again in order, from the ground
        // up.
        square->AddComponent<Image>()->color = Color::FromBytes(40, 180, 60, 0.7f);
        // Starts at 1400 units, which is pixel row 350 at the quarter scale of the target; the
        // local steps must end above that row.
        GameObject* far = Child(canvas, "Far", {100, 1400}, {400, 300});
        far->AddComponent<Image>()->color = Color::FromBytes(200, 60, 40);
    }

    // Every pixel of `target` as a renderer that never drew before draws the tree.
    void ExpectWhole(engine::render::Offscreen& target, const std::string& step) {
        // A new renderer has no earlier frame to build on, so it draws the whole of the same live
        // tree. The comparison is exact, and the mismatches are counted so that a bad step gives
        // one failure and not one per pixel.
        engine::render::Offscreen fresh(kW, kH);
        fresh.Render();
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += PixelAt(target.surface(), x, y) != PixelAt(fresh.surface(), x, y);
        EXPECT_EQ(differ, 0) << step;
    }

    // Plain pointers into the tree, set afresh by SetUp for each test.
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* square = nullptr;
    Text* text = nullptr;
};

TEST_F(DamageTest, EachChangeRedrawsItsGroundAndNoMore) {
    struct Step {
        const char* what;
        std::function<void()> change;
        bool local = true;  // the rect far below is not drawn again (a change of order also
                            // redraws the graphic after the one that moved)
    };
    // The steps add up, so their order matters: the square is tinted when it already lies under
    // the panel, and is then taken away. The first move, 37 by 22 units, is 9.25 by 5.5 pixels, so
    // the edges fall between whole pixels.
    const std::vector<Step> steps = {
        {"a panel moved", [&] { RectTransform::Of(panel)->anchoredPosition += Vec2{37, 22}; }},
        {"a label longer than its rect", [&] { text->text = "The twelfth year of the realm"; }},
        {"a square brought under the panel", [&] { square->SetSiblingIndex(1); }, false},
        {"a square tinted", [&] { square->GetComponent<Image>()->color = Color::FromBytes(60, 60, 200); }},
        {"a square taken away", [&] { square->SetActive(false); }, false},
        {"a panel turned", [&] { RectTransform::Of(panel)->rotation = 7; }},
    };
    engine::render::Offscreen target(kW, kH);
    // The first frame has nothing to build on; it gives the steps a finished picture to change.
    target.Render();
    for (const Step& step : steps) {
        step.change();
        target.Render();
        const SDL_Rect r = target.renderer().stats().redrawn;
        // Without this an empty rect, from a change that went unnoticed, would pass the bound
        // below.
        EXPECT_GT(r.w * r.h, 0) << step.what;
        if (step.local) {
            EXPECT_LT(r.y + r.h, 1400 / 4) << step.what << ": the far rect is left alone";
        }
        ExpectWhole(target, step.what);
    }
    target.Render();
    EXPECT_EQ(target.renderer().stats().redrawn.w * target.renderer().stats().redrawn.h, 0) << "a still frame draws nothing";
}

// What lies wholly under an opaque panel or rect drawn after it is not drawn again while the
// cover stands or only moves; the picture stays the one a whole frame draws, whatever moves.
TEST_F(DamageTest, WhatAnOpaqueCoverHidesIsLeftUndrawnAndThePictureStaysWhole) {
    GameObject* road = Child(canvas, "Road", {150, 500}, {400, 40});
    auto* roadImage = road->AddComponent<Image>();
    roadImage->color = Color::FromBytes(150, 120, 90);
    roadImage->cornerRadius = 10;
    RectTransform::Of(road)->rotation = 30;
    GameObject* sky = Child(canvas, "Sky", {60, 450}, {700, 500});
    // Two by sixteen pixels stretched over 700 x 500 units. Red climbs by 15 a row to 225, which
    // still fits a byte.
    auto gradient = std::make_shared<Sprite>("Sky", 2, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 2; ++x) gradient->SetPixel(x, y, Color::FromBytes(static_cast<uint8_t>(y * 15), 90, 140));
    sky->AddComponent<Image>()->sprite = gradient;
    sky->SetSiblingIndex(1);  // under the road, the panel and the rest
    // Wider than the sheet (0 to 1080 against 20 to 920), so it sticks out on both sides and is
    // never wholly hidden.
    GameObject* veil = Child(canvas, "Veil", {0, 700}, {1080, 200});
    veil->AddComponent<Image>()->color = Color::FromBytes(255, 255, 255, 0.3f);  // over the ground, under the sheet
    // Covers 20 to 920 across and 380 to 1280 down, so the sky (60 to 760, 450 to 950) lies wholly
    // beneath it, while the first panel, which starts at 100 down, does not.
    GameObject* sheet = Child(canvas, "Sheet", {20, 380}, {900, 900});
    auto* sheetImage = sheet->AddComponent<Image>();
    sheetImage->color = Color::FromBytes(60, 50, 100);
    sheetImage->cornerRadius = 30;
    sheetImage->outlineColor = Color::FromBytes(200, 170, 90);
    sheetImage->outlineWidth = 6;
    GameObject* slab = Child(canvas, "Slab", {700, 1500}, {300, 300});
    slab->AddComponent<Image>()->color = Color::FromBytes(10, 120, 30);
    GameObject* under = Child(canvas, "UnderSlab", {760, 1560}, {100, 100});
    under->AddComponent<Image>()->color = Color::FromBytes(250, 250, 0);
    // Made after the slab, it would be drawn over it; the lower index puts it beneath.
    under->SetSiblingIndex(2);
    GameObject* card = Child(sheet, "Card", {100, 100}, {300, 400});
    auto* cardImage = card->AddComponent<Image>();
    cardImage->color = Color::FromBytes(243, 232, 207);
    cardImage->cornerRadius = 16;

    auto moveBy = [](GameObject* go, Vec2 by) { RectTransform::Of(go)->anchoredPosition += by; };
    struct Step {
        const char* what;
        std::function<void()> change;
        // False makes no claim about the count; such a step checks only the picture.
        bool hides;  // something lies under a cover in this frame's damage
    };
    // Moves add up. The sheet's left edge goes from 20 to 33, then to -467, which puts its right
    // edge at 433 and uncovers part of the sky; the later 480 brings it to 13, over the sky again.
    // The yellow square ends at 780 to 880, still inside the slab's 700 to 1000.
    const std::vector<Step> steps = {
        {"the sheet moved down", [&] { moveBy(sheet, {0, 24}); }, true},
        {"the sheet moved back up", [&] { moveBy(sheet, {0, -24}); }, true},
        {"the sheet moved sideways by an odd step", [&] { moveBy(sheet, {13, 7}); }, true},
        {"the road turned under the standing sheet", [&] { RectTransform::Of(road)->rotation = 40; }, true},
        {"the sheet half off the screen", [&] { moveBy(sheet, {-500, 0}); }, false},
        {"the sheet made see-through", [&] { sheetImage->color.a = 0.6f; }, false},
        {"the sheet opaque again", [&] { sheetImage->color.a = 1; }, false},
        {"the sheet moved while the road moves", [&] { moveBy(sheet, {480, 24}), moveBy(road, {0, 8}); }, true},
        {"the sheet grown", [&] { RectTransform::Of(sheet)->sizeDelta += Vec2{0, 40}; }, false},
        {"the sheet moved after it grew", [&] { moveBy(sheet, {0, -24}); }, true},
        {"the yellow square moved under the slab", [&] { moveBy(under, {20, 0}); }, true},
        {"the slab taken away", [&] { slab->SetActive(false); }, false},
    };
    engine::render::Offscreen target(kW, kH);
    target.Render();
    for (const Step& step : steps) {
        step.change();
        target.Render();
        // The picture alone would also match if nothing were skipped, so the count shows that
        // hidden graphics really were left out.
        if (step.hides) {
            EXPECT_GT(target.renderer().stats().graphicsHidden, 0u) << step.what;
        }
        ExpectWhole(target, step.what);
    }
}

}  // namespace
}  // namespace test
