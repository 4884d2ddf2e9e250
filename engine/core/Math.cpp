/*
 * Converts colours between text, RGB and HSV, and sound levels between decibels and linear gain.
 * The functions depend only on their arguments and hold no state beyond a constant table of colour
 * names. Results go back by value or through output references, and text that cannot be parsed is
 * reported by a false return.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

namespace engine {

// Writes out only on success, so a caller can put a default there first and ignore the result.
bool Color::Parse(const std::string& text, Color& out) {
    if (text.empty()) return false;
    if (text[0] == '#') {
        const std::string hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Every digit is checked first because strtol would accept a sign or stop quietly at a bad
        // character. "#FF8000" gives 255, 128, 0 and, with no alpha digits, alpha 255.
        for (char ch : hex)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        auto byte = [&](size_t i) { return static_cast<int>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)); };
        out = FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
        return true;
    }
    // Some names differ from the constants in Color: "green" is half intensity here, while
    // Color::Green() equals "lime".
    static const std::unordered_map<std::string, Color> names = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"lime", {0, 1, 0, 1}},         {"purple", {0.5f, 0, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
    };
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = names.find(lower);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; leaving here also avoids dividing by zero below.
    if (d <= 0) {
        h = 0;
        return;
    }
    float hh;
    if (mx == c.r)
        hh = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g)
        hh = (c.b - c.r) / d + 2.0f;
    else
        hh = (c.r - c.g) / d + 4.0f;
    // hh counts sixths of the circle: magenta (1, 0, 1) gives -1 + 6 = 5, so h is 5/6.
    h = hh / 6.0f;
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    // Wraps the hue, so 1.25 and -0.75 both mean 0.25.
    h = h - std::floor(h);
    const float hh = h * 6.0f;
    // The remainder covers a tiny negative hue that rounds up to exactly 1 when wrapped: sector 6
    // becomes 0.
    const int i = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

namespace mathf {
int32_t RoundToInt(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

float DbToLinear(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
// The floor keeps log10 away from zero and matches DbToLinear, since a gain of 0.0001 is -80 dB.
float LinearToDb(float gain) { return gain <= 0.0001f ? -80.0f : 20.0f * std::log10(gain); }
}  // namespace mathf

}  // namespace engine
