/*
 * Clamps progress, then shapes it with one formula per curve, keeping no state.
 */
#include "engine/ui/Easing.h"

#include "engine/core/Math.h"

namespace engine::ui {

float Evaluate(Ease ease, float t) {
    t = mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return t * t * t;
        case Ease::EaseOut: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::EaseInOut: {
            if (t < 0.5f) return 4 * t * t * t;
            // The second half mirrors the first: t = 0.75 gives u = 0.5 and 1 - 0.125 / 2 =
            // 0.9375.
            const float u = -2 * t + 2;
            return 1 - u * u * u / 2;
        }
        case Ease::BackOut: {
            // The classic overshoot constant: about 10 % past the end at t = 0.6.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0, which holds only while c3 is c1 +
            // 1.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace engine::ui
