#pragma once
// A tween: from -> to over `duration` seconds along an easing curve, on any of an object's
// position offset, scale, rotation, alpha and colour. The Animator plays one per state;
// Tweener plays one on its own, for motion no state machine is needed for (a panel opening,
// a button sinking, a token gliding).
//
// What each property drives: offset -> RectTransform::animatedOffset (added to the rect's
// anchoredPosition, so a layout group and a tween never overwrite each other); scale ->
// RectTransform::scale; rotation -> RectTransform::rotation (degrees, clockwise); alpha -> a
// CanvasGroup on the object (added when missing); colour -> the object's first Graphic.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Easing.h"

namespace engine::ui {

struct Tween {
    float duration = 0;
    Ease ease = Ease::Linear;
    Vec2 scaleFrom{1, 1}, scaleTo{1, 1};
    Vec2 offsetFrom{0, 0}, offsetTo{0, 0};
    float alphaFrom = 1, alphaTo = 1;
    Color colorFrom = Color::White(), colorTo = Color::White();
    float rotationFrom = 0, rotationTo = 0;
    bool animateScale = false, animateOffset = false, animateAlpha = false;
    bool animateColor = false, animateRotation = false;

    bool animatesAnything() const { return animateScale || animateOffset || animateAlpha || animateColor || animateRotation; }
    // The eased progress after `elapsed` seconds (1 for a tween without duration).
    float Progress(float elapsed) const;

    // The house panel motion: opening grows from 0.92 to full size and fades in over 150 ms,
    // closing shrinks back and fades out over 100 ms.
    static Tween PanelOpen();
    static Tween PanelClose();
};

// Sets the animated properties of `go` to the tween's values at eased progress `k`; false
// (and nothing touched) when the object is gone.
bool ApplyTween(GameObject* go, const Tween& tween, float k);

// Plays one tween on its object, then calls onComplete once and stops (it stays on the object
// and can be played again). Asks for frames while it runs.
class Tweener : public Component {
public:
    Tween tween;
    bool unscaledTime = false;  // runs while the game is paused (popups, menus)
    std::function<void()> onComplete;

    // Adds a tweener to `go` (or reuses its own) and starts `tween` at once.
    static Tweener* Play(GameObject* go, const Tween& tween, std::function<void()> onComplete = {},
                         bool unscaledTime = true);

    void Restart();
    bool running() const { return running_; }
    float elapsed() const { return elapsed_; }

    void Update() override;

private:
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace engine::ui
