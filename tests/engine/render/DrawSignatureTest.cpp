// The still-screen test of the window loop: the draw signature changes with everything the
// renderer reads, and only with that.

#include "RenderFixture.h"
#include "engine/render/FrameLoop.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using engine::Color;
using engine::GameObject;
using namespace engine::ui;

// Takes one signature of a small scene as the baseline, then applies changes one at a time and
// undoes each. The signature must differ while a change stands and return to the baseline
// afterwards, so it has to depend on the current state and not on how many changes were made.
// Since the cases share one scene and one baseline, an incomplete undo would also upset those that
// follow.
TEST_F(RenderTest, DrawSignatureFollowsWhatWouldBeDrawn) {
    GameObject* canvas = MakeCanvas(Color::Black());
    GameObject* box = Child(canvas, "Box", {10, 10}, {100, 100});
    auto* image = box->AddComponent<Image>();
    auto* label = Child(canvas, "Label", {10, 200}, {300, 60})->AddComponent<Text>();
    label->text = "12";
    GameObject* group = Child(canvas, "Group", {0, 400}, {200, 200});
    // The group needs something to draw, or its alpha would have nothing to fade.
    group->AddComponent<Image>();
    auto* fade = group->AddComponent<CanvasGroup>();
    engine::Engine::Tick(1.0f / 60);

    const uint64_t still = engine::render::DrawSignature();
    engine::Engine::Tick(1.0f / 60);
    EXPECT_EQ(engine::render::DrawSignature(), still) << "a frame that changes nothing keeps the signature";

    struct Change {
        const char* what;
        std::function<void()> apply, undo;
    };
    // The undo steps write fixed starting values, such as white and a fill of 1, so these must
    // equal what the objects had when the baseline was taken.
    const Change changes[] = {
        {"colour", [&] { image->color = Color::FromBytes(1, 2, 3); }, [&] { image->color = Color::White(); }},
        {"text", [&] { label->text = "13"; }, [&] { label->text = "12"; }},
        {"position", [&] { RectTransform::Of(box)->anchoredPosition.x += 1; }, [&] { RectTransform::Of(box)->anchoredPosition.x -= 1; }},
        {"fill", [&] { image->filled = true; image->fillAmount = 0.5f; }, [&] { image->filled = false; image->fillAmount = 1; }},
        {"group alpha", [&] { fade->alpha = 0.5f; }, [&] { fade->alpha = 1; }},
        {"shown", [&] { box->SetActive(false); }, [&] { box->SetActive(true); }},
        {"screen size", [] { Canvas::SetScreenSize(200, 400); }, [] { Canvas::SetScreenSize(kW, kH); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // No tick runs between the change and this call, so the signature must pick up the new
        // values by itself.
        EXPECT_NE(engine::render::DrawSignature(), still) << c.what;
        c.undo();
        EXPECT_EQ(engine::render::DrawSignature(), still) << c.what << " put back";
    }
}

}  // namespace
}  // namespace test
