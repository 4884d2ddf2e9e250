// Random strings, hue arithmetic, directions and the default float text.

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Random.h"
#include "tools/ColorHSV.h"
#include "tools/DirectionUtility.h"
#include "tools/FloatText.h"
#include "tools/MathV3I.h"
#include "tools/RandomExt.h"
#include "tests/support/GameTest.h"

using namespace Quarn::Utils::MathExt;

namespace {

TEST(CirculeDiffTest, TakesTheShorterWayRoundTheCircle) {
    struct Case {
        float a, b, diff;
    };
    const Case cases[] = {
        {0.9f, 0.1f, -0.2f}, {0.1f, 0.9f, 0.2f}, {0.3f, 0.1f, 0.2f}, {0.1f, 0.3f, -0.2f},
        {0.4f, 0.4f, 0.0f},  {0.0f, 0.5f, -0.5f},  // exactly half way is not wrapped
        {0.0f, 0.75f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(ColorHSV::CirculeDiff(c.a, c.b), c.diff, 1e-6f) << c.a << " - " << c.b;
}

TEST(ColorHSVTest, ConvertsThroughRgbaAndCombines) {
    const engine::Color teal{0.2f, 0.6f, 0.5f, 0.3f};
    const ColorHSV hsv(teal);
    // For this colour the largest part is green 0.6 and the smallest red 0.2, a span of 0.4. Hue
    // is ((0.5 - 0.2) / 0.4 + 2) / 6 = 0.4583, saturation 0.4 / 0.6 and value 0.6.
    EXPECT_NEAR(hsv.h, 0.4583333f, 1e-5f);
    EXPECT_NEAR(hsv.s, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(hsv.v, 0.6f, 1e-6f);
    const engine::Color back = hsv;
    EXPECT_NEAR(back.r, teal.r, 1e-5f);
    EXPECT_NEAR(back.g, teal.g, 1e-5f);
    EXPECT_NEAR(back.b, teal.b, 1e-5f);
    EXPECT_EQ(back.a, 1.0f);  // the colour comes back opaque

    EXPECT_EQ(ColorHSV(engine::Color::Red()).ToString(), "(0, 1, 1)");
    EXPECT_EQ(ColorHSV(0.5f, 0.25f, 0.1f).ToString(), "(0.5, 0.25, 0.1)");

    // Scaling gives a plain vector, so nothing is wrapped or clamped: the hue reaches 1 and the
    // value 2.
    const engine::Vec3 scaled = ColorHSV(0.5f, 0.25f, 1.0f) * 2.0f;
    EXPECT_EQ(scaled, (engine::Vec3{1.0f, 0.5f, 2.0f}));
    // Subtraction takes the hue the short way round, 0.95 - 0.05 = 0.9 becoming -0.1, while
    // saturation and value are subtracted plainly and may turn negative.
    const ColorHSV d = ColorHSV(0.95f, 0.5f, 0.5f) - ColorHSV(0.05f, 0.25f, 0.75f);
    EXPECT_NEAR(d.h, -0.1f, 1e-6f);
    EXPECT_NEAR(d.s, 0.25f, 1e-6f);
    EXPECT_NEAR(d.v, -0.25f, 1e-6f);
}

// The text holds the fewest digits that read back as the same float, so 123456789 gives the digits
// 12345679 and a filling zero. The rows also fix where the exponent form begins: 0.0001 is written
// out but 0.00001 is not, and 1e9 is not although 123456790 is. The exponent has at least two
// digits, and negative zero keeps its sign.
TEST(FloatTextTest, ShortestRoundTripInTheDefaultLayout) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, "0.5"},         {1.0f, "1"},         {0.1f, "0.1"},           {-2.25f, "-2.25"},
        {1.0f / 3.0f, "0.33333334"}, {0.0f, "0"},   {-0.0f, "-0"},           {100.0f, "100"},
        {0.0001f, "0.0001"},   {0.00001f, "1E-05"}, {1.5e-7f, "1.5E-07"},    {123456789.0f, "123456790"},
        {1e9f, "1E+09"},       {1.25e10f, "1.25E+10"}, {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(tools::FloatToString(c.value), c.text);
}

TEST(DirectionUtilityTest, DirectionFromMovementHasAStrictDeadZoneAndHorizontalWins) {
    struct Case {
        engine::Vec2 diff;
        Direction dir;
    };
    // The horizontal part is judged first, so 0.02 across beats 0.9 up. A part of exactly 0.01
    // still counts as no movement, and with 0.005 across the vertical part decides.
    const Case cases[] = {
        {{0, -0.5f}, Direction::Down},     {{0.02f, 0.9f}, Direction::Right}, {{0.01f, 0.01f}, Direction::None},
        {{-0.01f, -0.01f}, Direction::None}, {{-0.3f, -5}, Direction::Left},  {{0.005f, 0.2f}, Direction::Up},
        {{0, 0}, Direction::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DirectionUtility::GetByDifference(c.diff), c.dir) << c.diff.x << ", " << c.diff.y;
}

TEST(DirectionUtilityTest, VectorOfEachDirection) {
    EXPECT_EQ(DirectionUtility::GetByDirection(Direction::Up), (engine::Vec2Int{0, 1}));
    EXPECT_EQ(DirectionUtility::GetByDirection(Direction::Down), (engine::Vec2Int{0, -1}));
    EXPECT_EQ(DirectionUtility::GetByDirection(Direction::Right), (engine::Vec2Int{1, 0}));
    EXPECT_EQ(DirectionUtility::GetByDirection(Direction::Left), (engine::Vec2Int{-1, 0}));
    EXPECT_EQ(DirectionUtility::GetByDirection(Direction::None), (engine::Vec2Int{0, 0}));
    // A value outside the enum gives the zero vector, the same as None.
    EXPECT_EQ(DirectionUtility::GetByDirection(static_cast<Direction>(9)), (engine::Vec2Int{0, 0}));
}

TEST(MathV3ITest, AbsIsComponentWise) {
    EXPECT_EQ(MathV3I::Abs({-3, 0, 7}), (engine::Vec3Int{3, 0, 7}));
    // The smallest int32_t has no positive partner: 2147483648 is one above the largest value. Abs
    // throws for it instead of returning a number that is still negative.
    EXPECT_THROW(MathV3I::Abs({0, std::numeric_limits<int32_t>::min(), 0}), std::overflow_error);
}

// GameTest resets the process-wide state around each case, which matters here because one case
// installs its own shared generator.
class RandomExtTest : public test::GameTest {};

TEST_F(RandomExtTest, StringsAreAlphanumericOfTheAskedSize) {
    // 26 capitals, 26 small letters and 10 digits make 62.
    ASSERT_EQ(RandomExt::chars.size(), 62u);
    const std::string s = RandomExt::NextString(16);
    ASSERT_EQ(s.size(), 16u);
    // The cast is needed because isalnum is undefined for a negative char.
    for (char ch : s) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << ch;
    EXPECT_EQ(RandomExt::NextString(0), "");
    EXPECT_EQ(RandomExt::NextString(-5), "");

    // Over many draws every character of the set turns up, and nothing else.
    engine::RandomSource rand(1);
    // 5000 draws over 62 characters give each about 80 chances, and the fixed seed makes the
    // outcome the same in every run.
    const std::string many = RandomExt::NextString(rand, 5000);
    for (char ch : RandomExt::chars) EXPECT_NE(many.find(ch), std::string::npos) << ch;
}

// Two generators with one seed must give one string. Installing a third with that seed as the
// shared one and getting the same string again proves that the overload without a generator draws
// from it.
TEST_F(RandomExtTest, SeededGeneratorRepeatsAndTheSharedOneIsUsed) {
    engine::RandomSource a(42), b(42);
    const std::string first = RandomExt::NextString(a, 24);
    EXPECT_EQ(RandomExt::NextString(b, 24), first);

    RandomExt::Random(std::make_shared<engine::RandomSource>(42));
    EXPECT_EQ(RandomExt::NextString(24), first);
    EXPECT_NE(RandomExt::NextString(24), first);  // the shared generator moved on
}

}  // namespace
