/*
 * Exercises state machines, tweens and easing curves by advancing the engine in fixed steps and
 * reading back the current state, scale, offset, colour and alpha. The shared fixture builds a
 * chest whose transitions react to a trigger, a bool and an integer. Setting a parameter takes
 * effect at a later tick, while Play switches state at once, so the tests tick between setting a
 * parameter and checking the state. Further cases cover objects destroyed from state callbacks and
 * tweens that run while game time is stopped.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

using Compare = Animator::Compare;

class AnimatorTest : public UiTest {
protected:
    // A chest that opens on a trigger (a 0.5 s pop in scale, then "Open"), and fades out
    // from any state while the bool "Hidden" is set.
    void SetUp() override {
        UiTest::SetUp();
        chest = Box(canvasObject, "Chest", 0, 0, 200, 200);
        anim = chest->AddComponent<Animator>();
        anim->AddParameter("Open", Animator::ParamType::Trigger);
        anim->AddParameter("Hidden", Animator::ParamType::Bool);
        anim->AddParameter("Level", Animator::ParamType::Int);
        // The fields are name, tween, callback on entry, the state to move to when the tween ends,
        // and optionally a callback on completion. Idle is added first and is current without any
        // call to Play.
        anim->AddState({"Idle", {}, [this] { ++idleEntered; }, ""});
        Animator::Tween pop;
        pop.duration = 0.5f;
        pop.animateScale = true;
        pop.scaleFrom = {1, 1};
        pop.scaleTo = {1.5f, 1.5f};
        // "Open" is both a trigger and a state here: the trigger starts this tween, and the state
        // of that name follows when it ends.
        anim->AddState({"Opening", pop, nullptr, "Open"});
        anim->AddState({"Open", {}, nullptr, ""});
        Animator::Tween fade;
        fade.duration = 0.2f;
        fade.animateAlpha = true;
        fade.alphaFrom = 1;
        fade.alphaTo = 0;
        anim->AddState({"Gone", fade, nullptr, ""});
        anim->AddState({"Max", {}, nullptr, ""});
        anim->AddTransition("Idle", "Opening", {{"Open", Compare::If, 0}});
        // An empty source name matches any state.
        anim->AddTransition("", "Gone", {{"Hidden", Compare::If, 0}});
        // The comparison is strict: level 2 stays in Idle and level 3 moves on.
        anim->AddTransition("Idle", "Max", {{"Level", Compare::Greater, 2}});
    }

    void Run(float seconds) {
        // The small margin keeps rounding in the summed time from adding a tick, so Run(0.25f)
        // makes five steps of 0.05.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Engine::Tick(0.05f);
    }

    GameObject* chest = nullptr;
    Animator* anim = nullptr;
    int idleEntered = 0;
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndTheTweenDrivesTheRect) {
    EXPECT_EQ(anim->currentState(), "Idle");
    Engine::Tick(0.05f);
    EXPECT_EQ(idleEntered, 1);
    anim->SetTrigger("Open");
    Engine::Tick(0.05f);
    EXPECT_TRUE(anim->IsInState("Opening"));
    EXPECT_FALSE(anim->GetBool("Open"));  // consumed by the transition

    Run(0.25f);
    auto* rt = RectTransform::Of(chest);
    // The tick that took the transition left the tween at its start, so five more ticks give 0.25
    // of 0.5 seconds. Halfway from scale 1 to 1.5 is 1.25.
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(rt->scale.x, 1.25f, 1e-3f);
    Run(0.3f);
    EXPECT_EQ(anim->currentState(), "Open");  // moved on when the pop ended
    EXPECT_EQ(rt->scale, (Vec2{1, 1}));        // and the scale is back at rest

    anim->SetTrigger("Open");  // no transition from "Open" tests it: the trigger waits
    Run(0.2f);
    EXPECT_EQ(anim->currentState(), "Open");
    // The trigger set earlier is still waiting, so a single tick both enters Idle, raising the
    // count to 2, and leaves it for Opening.
    anim->Play("Idle");
    Engine::Tick(0.05f);
    EXPECT_EQ(anim->currentState(), "Opening");
    EXPECT_EQ(idleEntered, 2);
}

TEST_F(AnimatorTest, PlayAnyStateAndIntegerConditions) {
    Engine::Tick(0.05f);
    anim->Play("Open");
    EXPECT_EQ(anim->currentState(), "Open");
    anim->Play("NoSuchState");
    EXPECT_EQ(anim->currentState(), "Open");

    anim->SetBool("Hidden", true);
    Run(0.1f);
    EXPECT_EQ(anim->currentState(), "Gone");
    Run(0.2f);  // a bool keeps holding, yet the state is not restarted every frame
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(chest), 0, 1e-4f);
    // Six ticks have passed since the bool was set, enough to finish the 0.2 second fade. Had the
    // any-state transition restarted Gone on each frame, the time would never get to 1.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1);

    // The bool has to be cleared before Play, or the any-state transition would lead straight back
    // to Gone at the next tick.
    anim->SetBool("Hidden", false);
    anim->Play("Idle");
    // No tick lies between Play and this check, so leaving the fade restores the alpha at once.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(chest), 1);
    anim->SetInteger("Level", 2);
    Engine::Tick(0.05f);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetInteger("Level", 3);
    Engine::Tick(0.05f);
    EXPECT_EQ(anim->currentState(), "Max");
    anim->SetTrigger("Nope");  // logs a warning, changes nothing
    EXPECT_FALSE(anim->HasParameter("Nope"));
}

TEST_F(AnimatorTest, AStateThatRemovesItsOwnObjectStopsTheAnimatorTouchingIt) {
    // "Close the popup, then remove it": the fade's completion destroys the object, and a
    // state entered later removes one on entry.
    GameObject* popup = Box(canvasObject, "Popup", 0, 0, 200, 200);
    auto* a = popup->AddComponent<Animator>();
    Animator::Tween fade = Tween::PanelClose();
    a->AddState({"Open", {}, nullptr, ""});
    a->AddState({"Closing", fade, nullptr, "", [popup] { GameObject::DestroyImmediate(popup); }});
    a->Play("Closing");
    Run(0.2f);
    Engine::Tick(0.05f);  // the next frame reads nothing freed (the sanitizer would say)

    GameObject* chest2 = Box(canvasObject, "Chest", 0, 0, 200, 200);
    auto* b = chest2->AddComponent<Animator>();
    Animator::Tween pop;
    pop.duration = 0.1f;
    pop.animateScale = pop.animateAlpha = true;
    b->AddState({"Idle", pop, nullptr, "Gone"});
    // This callback destroys the object just as a state with a scale and alpha tween begins, so
    // the animator must not go on to apply that tween.
    b->AddState({"Gone", pop, [chest2] { GameObject::DestroyImmediate(chest2); }, ""});
    // Idle ends after about 0.1 seconds and the remaining ticks run with the object gone. There is
    // nothing to compare; getting through them is the test.
    Run(0.3f);
}

TEST_F(AnimatorTest, AddingToADestroyedObjectIsRefused) {
    GameObject* go = Box(canvasObject, "Gone", 0, 0, 10, 10);
    GameObject::DestroyImmediate(go);
    // No tick has run since the destruction, so the object can still be called, but it must refuse
    // new components.
    EXPECT_EQ(go->AddComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(RectTransform::Ensure(go), nullptr);
}

TEST_F(AnimatorTest, UnscaledTweensRunWhileTheGameIsPausedAndEaseAlongTheirCurve) {
    GameObject* popup = Box(canvasObject, "Popup", 0, 0, 200, 200);
    auto* a = popup->AddComponent<Animator>();
    a->unscaledTime = true;
    int done = 0;
    Animator::Tween open = Tween::PanelOpen();
    a->AddState({"Open", open, nullptr, "", [&] { ++done; }});
    Time::timeScale(0);
    Engine::Tick(0.075f);  // halfway through 150 ms
    const float k = Evaluate(Ease::EaseOut, 0.5f);
    // The opening tween grows from 0.92 to 1 and fades in from 0, so the eased fraction k appears
    // scaled by 0.08 here and as the alpha itself below.
    EXPECT_NEAR(RectTransform::Of(popup)->scale.x, 0.92f + 0.08f * k, 1e-4f);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(popup), k, 1e-4f);
    EXPECT_EQ(done, 0);
    Engine::Tick(0.1f);
    // The first of these ticks brings the total to 0.175 seconds, past the end at 0.15. The second
    // would expose a repeated completion callback.
    Engine::Tick(0.1f);
    EXPECT_EQ(done, 1);  // once
    EXPECT_FLOAT_EQ(RectTransform::Of(popup)->scale.x, 1);
    // The time scale is global, so leaving it at 0 would stop scaled time for later tests.
    Time::timeScale(1);
}

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndBackOutOvershoots) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::BackOut}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-6f);  // clamped
    }
    EXPECT_GT(Evaluate(Ease::EaseOut, 0.5f), 0.5f);
    EXPECT_LT(Evaluate(Ease::EaseIn, 0.5f), 0.5f);
    EXPECT_NEAR(Evaluate(Ease::EaseInOut, 0.5f), 0.5f, 1e-6f);
    // BackOut goes beyond its target before settling, which is why its value here exceeds 1 while
    // its end value is exactly 1.
    EXPECT_GT(Evaluate(Ease::BackOut, 0.6f), 1.05f);
}

TEST_F(AnimatorTest, ATweenerMovesTurnsAndRecoloursThenReportsOnce) {
    GameObject* arrow = Box(canvasObject, "Arrow", 0, 0, 100, 40);
    auto* image = arrow->AddComponent<Image>();
    Tween t;
    t.duration = 0.2f;
    t.ease = Ease::EaseInOut;
    t.animateOffset = t.animateRotation = t.animateColor = true;
    t.offsetTo = {100, 0};
    t.rotationTo = 90;
    t.colorFrom = Color::White();
    t.colorTo = Color::Red();
    int done = 0;
    Tweener::Play(arrow, t, [&] { ++done; }, false);
    Engine::Tick(0.1f);
    // Halfway through, EaseInOut gives 0.5: the offset is 50 of 100, the rotation 45 of 90, and
    // green is midway between white's 1 and red's 0.
    EXPECT_NEAR(RectTransform::Of(arrow)->animatedOffset.x, 50, 1e-3f);
    EXPECT_NEAR(RectTransform::Of(arrow)->rotation, 45, 1e-3f);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-3f);
    Run(0.3f);
    EXPECT_EQ(done, 1);
    // The final colour stays on the image after the tween has ended.
    EXPECT_EQ(image->color, Color::Red());
}

}  // namespace
}  // namespace engine::ui::testing
