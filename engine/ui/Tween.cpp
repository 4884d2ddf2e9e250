/*
 * Turns elapsed time into property values on an object. Tweener::Play stores the tween and
 * restarts the clock, and Update adds each frame's time, passes it through Progress and hands the
 * result to ApplyTween. Each step asks for the next frame until the duration is reached or the
 * object is gone.
 */
#include "engine/ui/Tween.h"

#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A zero duration jumps straight to the end and avoids dividing by zero.
float Tween::Progress(float elapsed) const { return duration > 0 ? Evaluate(ease, elapsed / duration) : 1; }

Tween Tween::PanelOpen() {
    Tween t;
    t.duration = 0.15f;
    t.ease = Ease::EaseOut;
    t.animateScale = t.animateAlpha = true;
    t.scaleFrom = {0.92f, 0.92f};
    t.alphaFrom = 0;
    return t;
}

Tween Tween::PanelClose() {
    Tween t;
    t.duration = 0.1f;
    t.ease = Ease::EaseIn;
    t.animateScale = t.animateAlpha = true;
    t.scaleTo = {0.92f, 0.92f};
    t.alphaTo = 0;
    return t;
}

bool ApplyTween(GameObject* go, const Tween& tw, float k) {
    if (!go || go->destroyed()) return false;
    // The back-out curve overshoots: scale and position follow it past the end, alpha and
    // colour are clamped.
    auto lerp = [k](float a, float b) { return a + (b - a) * k; };
    if (tw.animateScale || tw.animateOffset || tw.animateRotation) {
        if (RectTransform* rt = RectTransform::Ensure(go)) {
            // With PanelOpen, k = 0.5 gives 0.92 + 0.08 * 0.5 = 0.96, and an overshoot to k = 1.1
            // gives 1.008.
            if (tw.animateScale) rt->scale = {lerp(tw.scaleFrom.x, tw.scaleTo.x), lerp(tw.scaleFrom.y, tw.scaleTo.y)};
            if (tw.animateOffset) rt->animatedOffset = {lerp(tw.offsetFrom.x, tw.offsetTo.x), lerp(tw.offsetFrom.y, tw.offsetTo.y)};
            if (tw.animateRotation) rt->rotation = lerp(tw.rotationFrom, tw.rotationTo);
        }
    }
    const float kc = mathf::Clamp01(k);
    if (tw.animateAlpha) {
        CanvasGroup* group = go->GetComponent<CanvasGroup>();
        if (!group) group = go->AddComponent<CanvasGroup>();
        if (group) group->alpha = mathf::Lerp(tw.alphaFrom, tw.alphaTo, kc);
    }
    if (tw.animateColor)
        if (Graphic* g = go->GetComponent<Graphic>()) g->color = Color::Lerp(tw.colorFrom, tw.colorTo, kc);
    return !go->destroyed();
}

Tweener* Tweener::Play(GameObject* go, const Tween& tween, std::function<void()> onComplete, bool unscaledTime) {
    if (!go || go->destroyed()) return nullptr;
    Tweener* t = go->GetComponent<Tweener>();
    if (!t) t = go->AddComponent<Tweener>();
    if (!t) return nullptr;
    // Playing again on a busy object replaces the running tween; its old onComplete is dropped
    // without being called.
    t->tween = tween;
    t->onComplete = std::move(onComplete);
    t->unscaledTime = unscaledTime;
    t->Restart();
    return t;
}

void Tweener::Restart() {
    elapsed_ = 0;
    running_ = true;
    // The start values are set at once, so the object does not wait for the first Update to take
    // them.
    if (ApplyTween(gameObject(), tween, tween.Progress(0))) RequestFrame();
}

void Tweener::Update() {
    if (!running_) return;
    elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const bool done = elapsed_ >= tween.duration;
    if (!ApplyTween(gameObject(), tween, tween.Progress(elapsed_))) {
        running_ = false;
        return;
    }
    if (!done) {
        RequestFrame();
        return;
    }
    // Cleared before the callback: a Play inside it sets running_ again, and clearing it
    // afterwards would stop that new tween.
    running_ = false;
    if (onComplete) {
        const auto callback = onComplete;  // it may play the next tween on this tweener
        Guard("Tweener.onComplete", callback);
    }
}

}  // namespace engine::ui
