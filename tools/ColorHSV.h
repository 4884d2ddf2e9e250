#pragma once
// A colour as hue, saturation and value. Hue is a fraction of the colour circle in [0, 1), so
// the difference of two colours takes the shorter way round the circle.

#include <string>

#include "engine/core/Math.h"

namespace Quarn::Utils::MathExt {

struct ColorHSV {
    float h = 0, s = 0, v = 0;

    constexpr ColorHSV() = default;
    constexpr ColorHSV(float h_, float s_, float v_) : h(h_), s(s_), v(v_) {}
    // From an RGBA colour (alpha is dropped).
    explicit ColorHSV(engine::Color rgba);
    // To an opaque RGBA colour.
    operator engine::Color() const;

    // The signed shortest difference a - b on a circle of length 1: (0.9, 0.1) -> -0.2.
    static float CirculeDiff(float a, float b);

    // "(h, s, v)" with the game's default number format.
    std::string ToString() const;

    constexpr bool operator==(const ColorHSV&) const = default;
};

// (h * f, s * f, v * f) as a plain vector.
engine::Vec3 operator*(ColorHSV c, float f);
// Hue by CirculeDiff, saturation and value by plain subtraction.
ColorHSV operator-(ColorHSV a, ColorHSV b);

}  // namespace Quarn::Utils::MathExt
