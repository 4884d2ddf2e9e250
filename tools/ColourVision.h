#pragma once
// How far apart colours look to players with the common colour-vision deficiencies: the
// colours are seen through a full protanopia, deuteranopia or tritanopia (the linear-RGB
// simulation of Machado, Oliveira and Fernandes, 2009, at full severity), then compared as
// CIE76 colour differences in CIELAB (D65). Used to check that owners on the map stay apart.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tools {

enum class Vision { Normal = 0, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                 Vision::Tritanopia};
const char* VisionName(Vision v);

struct Lab {
    float L = 0, a = 0, b = 0;
};

// The colour (sRGB, alpha ignored) as seen with `vision`, in CIELAB.
Lab SeenAs(engine::Color c, Vision vision);
// The CIE76 difference of two colours as seen with `vision`.
float DeltaE(engine::Color a, engine::Color b, Vision vision);

// One pair of a palette that comes closer than asked under one way of seeing.
struct ColourClash {
    size_t first = 0, second = 0;
    Vision vision = Vision::Normal;
    float deltaE = 0;
};
// Every pair of `palette` closer than `minDeltaE` under any of the four ways of seeing.
std::vector<ColourClash> PaletteClashes(const std::vector<engine::Color>& palette, float minDeltaE);
// The smallest difference of any pair under any way of seeing (infinity for fewer than two).
float SmallestDeltaE(const std::vector<engine::Color>& palette);

// WCAG contrast ratio of two opaque colours (1 to 21).
float ContrastRatio(engine::Color a, engine::Color b);

}  // namespace tools
