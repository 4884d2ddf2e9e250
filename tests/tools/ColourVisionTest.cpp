// The colour-vision checker: it finds the red and green that look alike to a deuteranope and
// the blue and green that look alike to a tritanope, and measures contrast as WCAG does.

#include <gtest/gtest.h>

#include <limits>

#include "tools/ColourVision.h"

namespace {

using engine::Color;
using tools::Vision;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

TEST(ColourVision, ColoursApartInNormalVisionCanMeetUnderADeficiency) {
    const Color green = Rgb(0x4c, 0xaf, 0x50), red = Rgb(0xd2, 0x45, 0x3d), blue = Rgb(0x3d, 0x7b, 0xd2);
    struct Case {
        Color a, b;
        Vision vision;
        float deltaE;
    };
    for (const Case& c : {Case{green, red, Vision::Normal, 104.4f}, Case{green, red, Vision::Deuteranopia, 9.8f},
                          Case{green, red, Vision::Protanopia, 33.7f}, Case{green, blue, Vision::Tritanopia, 19.9f}})
        EXPECT_NEAR(tools::DeltaE(c.a, c.b, c.vision), c.deltaE, 0.5f) << tools::VisionName(c.vision);

    const auto clashes = tools::PaletteClashes({green, red, blue}, 30);
    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(clashes[0].vision, Vision::Deuteranopia);
    EXPECT_EQ(clashes[1].vision, Vision::Tritanopia);
    EXPECT_NEAR(tools::SmallestDeltaE({green, red, blue}), 9.8f, 0.5f);
}

TEST(ColourVision, GreysLookTheSameToEveryoneAndContrastRunsFromOneToTwentyOne) {
    const Color grey = Rgb(128, 128, 128);
    for (Vision v : tools::kVisions) EXPECT_NEAR(tools::SeenAs(grey, v).L, tools::SeenAs(grey, Vision::Normal).L, 0.5f);
    EXPECT_NEAR(tools::ContrastRatio(Color::Black(), Color::White()), 21, 0.01f);
    EXPECT_NEAR(tools::ContrastRatio(grey, grey), 1, 0.001f);
    EXPECT_EQ(tools::SmallestDeltaE({grey}), std::numeric_limits<float>::infinity());
}

}  // namespace
