// Every phone shape: the expand canvas and the safe area keep one layout whole at 9:16,
// 9:19.5 and 3:4.

#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

using CanvasTest = UiTest;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1e-3f && inner.y >= outer.y - 1e-3f && inner.x + inner.width <= outer.x + outer.width + 1e-3f &&
           inner.y + inner.height <= outer.y + outer.height + 1e-3f;
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(CanvasTest, TheSameScreenHoldsAtEveryShapeInExpandMode) {
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    GameObject* safe = GameObject::Create("Safe", canvasObject);
    auto* area = safe->AddComponent<SafeArea>();
    // A campaign screen in miniature: a top bar, a bottom bar, a panel 984 x 1400 in the middle.
    auto* top = RectTransform::Ensure(GameObject::Create("Top", safe));
    top->SetAnchors({0, 0}, {1, 0});
    top->pivot = {0.5f, 0};
    top->sizeDelta = {0, 160};
    auto* bottom = RectTransform::Ensure(GameObject::Create("Bottom", safe));
    bottom->SetAnchors({0, 1}, {1, 1});
    bottom->pivot = {0.5f, 1};
    bottom->sizeDelta = {0, 160};
    auto* panel = RectTransform::Ensure(GameObject::Create("Panel", safe));
    panel->Place({0.5f, 0.5f}, {0, 0}, {984, 1400});

    struct Shape {
        int w, h;
        Canvas::Insets notch;
    } shapes[] = {{540, 960, {}}, {1080, 2340, {0, 130, 0, 60}}, {1536, 2048, {}}};
    for (const Shape& s : shapes) {
        Canvas::SetScreenSize(s.w, s.h);
        Canvas::SetSafeInsets(s.notch);
        area->Apply();
        const Rect screen = canvas->CanvasRect();
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        EXPECT_GE(screen.width, 1080 - 1e-3f);  // the whole reference always fits
        EXPECT_GE(screen.height, 1920 - 1e-3f);
        const Rect t = top->WorldRect(), b = bottom->WorldRect(), p = panel->WorldRect();
        for (const Rect& r : {t, b, p}) EXPECT_TRUE(Inside(r, screen));
        EXPECT_FALSE(Overlap(t, p));
        EXPECT_FALSE(Overlap(b, p));
        const float k = canvas->ScaleFactor();
        EXPECT_GE(t.y, std::max(96.0f, s.notch.top / k) - 1e-3f);  // clear of the notch
        EXPECT_LE(b.y + b.height, screen.height - std::max(64.0f, s.notch.bottom / k) + 1e-3f);
        EXPECT_GE(t.x, 48 - 1e-3f);
    }
    Canvas::SetSafeInsets({});

    // Matching the width, as before, a 3:4 tablet has only 1440 units of height.
    canvas->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
    Canvas::SetScreenSize(1536, 2048);
    EXPECT_LT(canvas->CanvasRect().height, 1920);
}

}  // namespace
}  // namespace engine::ui::testing
