#pragma once
// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction, 0 at 0 and 1
// at 1. Panels open with EaseOut, move with EaseInOut, and pop (a chest, a reward) with
// BackOut, which overshoots by about a tenth before it settles.

namespace engine::ui {

enum class Ease { Linear = 0, EaseIn, EaseOut, EaseInOut, BackOut };

// `t` is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

}  // namespace engine::ui
