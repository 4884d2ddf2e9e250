// A frame on the software renderer redraws only where something changed, and what it leaves
// on the target is the picture a whole frame would have drawn.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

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
        square->AddComponent<Image>()->color = Color::FromBytes(40, 180, 60, 0.7f);
        GameObject* far = Child(canvas, "Far", {100, 1400}, {400, 300});
        far->AddComponent<Image>()->color = Color::FromBytes(200, 60, 40);
    }

    // Every pixel of `target` as a renderer that never drew before draws the tree.
    void ExpectWhole(engine::render::Offscreen& target, const std::string& step) {
        engine::render::Offscreen fresh(kW, kH);
        fresh.Render();
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += PixelAt(target.surface(), x, y) != PixelAt(fresh.surface(), x, y);
        EXPECT_EQ(differ, 0) << step;
    }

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
    const std::vector<Step> steps = {
        {"a panel moved", [&] { RectTransform::Of(panel)->anchoredPosition += Vec2{37, 22}; }},
        {"a label longer than its rect", [&] { text->text = "The twelfth year of the realm"; }},
        {"a square brought under the panel", [&] { square->SetSiblingIndex(1); }, false},
        {"a square tinted", [&] { square->GetComponent<Image>()->color = Color::FromBytes(60, 60, 200); }},
        {"a square taken away", [&] { square->SetActive(false); }, false},
        {"a panel turned", [&] { RectTransform::Of(panel)->rotation = 7; }},
    };
    engine::render::Offscreen target(kW, kH);
    target.Render();
    for (const Step& step : steps) {
        step.change();
        target.Render();
        const SDL_Rect r = target.renderer().stats().redrawn;
        EXPECT_GT(r.w * r.h, 0) << step.what;
        if (step.local) {
            EXPECT_LT(r.y + r.h, 1400 / 4) << step.what << ": the far rect is left alone";
        }
        ExpectWhole(target, step.what);
    }
    target.Render();
    EXPECT_EQ(target.renderer().stats().redrawn.w * target.renderer().stats().redrawn.h, 0) << "a still frame draws nothing";
}

}  // namespace
}  // namespace test
