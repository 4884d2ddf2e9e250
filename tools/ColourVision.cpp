/*
 * Turns a colour into CIELAB as a player with a given vision sees it, and measures palettes on
 * that. DeltaE runs both colours through SeenAs, and the two palette functions run DeltaE over
 * every pair and every entry of kVisions, so a change in SeenAs shifts all their results.
 * ContrastRatio stands apart: it works on the luminance of the colours as given, with no vision
 * applied.
 */
#include "tools/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Full-severity simulation matrices, applied to linear RGB.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};

// Channels are decoded to linear light first, since the matrices and the sums for X, Y and Z hold
// for linear values alone.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

std::array<float, 3> LinearRgb(engine::Color c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }

float LabF(float t) { return t > 216.0f / 24389 ? std::cbrt(t) : (24389.0f / 27 * t + 16) / 116; }

float RelativeLuminance(engine::Color c) {
    const auto l = LinearRgb(c);
    return 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
}

}  // namespace

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Normal: return "normal vision";
        case Vision::Protanopia: return "protanopia";
        case Vision::Deuteranopia: return "deuteranopia";
        case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

Lab SeenAs(engine::Color c, Vision vision) {
    std::array<float, 3> rgb = LinearRgb(c);
    const Matrix* m = vision == Vision::Protanopia     ? &kProtanopia
                      : vision == Vision::Deuteranopia ? &kDeuteranopia
                      : vision == Vision::Tritanopia   ? &kTritanopia
                                                       : nullptr;
    if (m) {
        // The matrices can push a channel out of range, so results are clamped: pure green seen
        // with protanopia gives a red of 1.052583, cut to 1. `out` is separate because each row
        // needs the unchanged input.
        std::array<float, 3> out{};
        for (size_t i = 0; i < 3; ++i)
            out[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0f, 1.0f);
        rgb = out;
    }
    const float X = 0.4124564f * rgb[0] + 0.3575761f * rgb[1] + 0.1804375f * rgb[2];
    const float Y = 0.2126729f * rgb[0] + 0.7151522f * rgb[1] + 0.0721750f * rgb[2];
    const float Z = 0.0193339f * rgb[0] + 0.1191920f * rgb[1] + 0.9503041f * rgb[2];
    // Dividing by the D65 white point makes white come out near L = 100, a = b = 0.
    const float fx = LabF(X / 0.95047f), fy = LabF(Y), fz = LabF(Z / 1.08883f);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float DeltaE(engine::Color a, engine::Color b, Vision vision) {
    const Lab p = SeenAs(a, vision), q = SeenAs(b, vision);
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

std::vector<ColourClash> PaletteClashes(const std::vector<engine::Color>& palette, float minDeltaE) {
    std::vector<ColourClash> clashes;
    // j starts past i, so a pair is tested once per vision, and the same pair can be listed up to
    // four times.
    for (size_t i = 0; i < palette.size(); ++i)
        for (size_t j = i + 1; j < palette.size(); ++j)
            for (Vision v : kVisions)
                if (const float d = DeltaE(palette[i], palette[j], v); d < minDeltaE) clashes.push_back({i, j, v, d});
    return clashes;
}

float SmallestDeltaE(const std::vector<engine::Color>& palette) {
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < palette.size(); ++i)
        for (size_t j = i + 1; j < palette.size(); ++j)
            for (Vision v : kVisions) least = std::min(least, DeltaE(palette[i], palette[j], v));
    return least;
}

float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the division finite for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace tools
