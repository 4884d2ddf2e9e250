/*
 * Converts colours to and from hue, saturation and value, and subtracts them with hue treated as a
 * circle.
 */
#include "tools/ColorHSV.h"

#include <algorithm>

#include "tools/FloatText.h"

namespace Quarn::Utils::MathExt {

namespace {
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }
}  // namespace

ColorHSV::ColorHSV(engine::Color rgba) { engine::Color::RGBToHSV(rgba, h, s, v); }

ColorHSV::operator engine::Color() const { return engine::Color::HSVToRGB(h, s, v); }

float ColorHSV::CirculeDiff(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    // Going through the wrap point reverses the direction, hence b - a here: (0.1, 0.9) gives
    // +0.2. A gap of exactly 0.5 takes the direct way below.
    if (hi - lo > 0.5f) return (lo + (1 - hi)) * Sign(b - a);
    return (hi - lo) * Sign(a - b);
}

std::string ColorHSV::ToString() const {
    return "(" + tools::FloatToString(h) + ", " + tools::FloatToString(s) + ", " + tools::FloatToString(v) + ")";
}

engine::Vec3 operator*(ColorHSV c, float f) { return {c.h * f, c.s * f, c.v * f}; }

ColorHSV operator-(ColorHSV a, ColorHSV b) { return {ColorHSV::CirculeDiff(a.h, b.h), a.s - b.s, a.v - b.v}; }

}  // namespace Quarn::Utils::MathExt
