// Numbers as the game stores them: floats in their shortest form, integers exact at every width.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Serializer.h"

namespace realms_test {

// A float and a double side by side, since each has its own shortest text.
struct Rates {
    float rate = 0.0f;
    double exact = 0.0;
};
REALMS_FIELDS(Rates, rate, exact);

// One member for each signed and unsigned width. The defaulted comparison covers them all, so a
// round trip is checked with a single expectation.
struct Widths {
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    bool operator==(const Widths&) const = default;
};
REALMS_FIELDS(Widths, i8, u8, i16, u16, i32, u32, i64, u64);

namespace {

using engine::json::FromJson;
using engine::json::JsonError;
using engine::json::ToJson;

// Gives the exact bit pattern, so a comparison catches even differences that == on floats lets
// pass, such as the sign of zero. Copying the bytes avoids an invalid pointer cast.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of Bits, for a float that is easier to pin down by its pattern than by a decimal
// literal.
float FromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Whole values keep a ".0". 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
// already 16777216 before it is written.
TEST(Numbers, FloatsAreWrittenShortestAndReadBackExactly) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {-2.5f, "-2.5"},
        {1.0f, "1.0"},
        {16777217.0f, "16777216.0"},
        {1.0f / 3.0f, "0.33333334"},
        // The one magnitude whose shortest text, read as a double and then as a float, lands on
        // the neighbouring float: written with its exact double instead.
        {FromBits(0x15ae43fd), "7.038530691851209e-26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = ToJson(Rates{c.value, 0.0});
        EXPECT_EQ(json, std::string(R"({"rate":)") + c.text + R"(,"exact":0.0})");
        EXPECT_EQ(Bits(FromJson<Rates>(json).rate), Bits(c.value));
    }
}

TEST(Numbers, DoublesKeepFullPrecision) {
    EXPECT_EQ(ToJson(Rates{0.0f, 0.1}), R"({"rate":0.0,"exact":0.1})");
    // In doubles 0.1 + 0.2 is not 0.3, and all 17 digits are needed to get the same value back.
    // The missing rate is accepted.
    EXPECT_EQ(FromJson<Rates>(R"({"exact":0.30000000000000004})").exact, 0.1 + 0.2);
}

TEST(Numbers, NonFiniteIsWrittenAsNullAndReadAsNaN) {
    // JSON has no infinity or NaN, so both become null. The infinity does not survive: it returns
    // as NaN.
    const std::string json = ToJson(Rates{std::numeric_limits<float>::infinity(), std::nan("")});
    EXPECT_EQ(json, R"({"rate":null,"exact":null})");
    const auto rates = FromJson<Rates>(json);
    EXPECT_TRUE(std::isnan(rates.rate));
    EXPECT_TRUE(std::isnan(rates.exact));
}

TEST(Numbers, EveryIntegerWidthRoundTripsAtItsLimits) {
    // Values follow the member order, signed and unsigned in turn, so the unsigned minimum is 0.
    const Widths lowest{INT8_MIN, 0, INT16_MIN, 0, INT32_MIN, 0, INT64_MIN, 0};
    const Widths highest{INT8_MAX, UINT8_MAX, INT16_MAX, UINT16_MAX, INT32_MAX, UINT32_MAX, INT64_MAX, UINT64_MAX};
    EXPECT_EQ(FromJson<Widths>(ToJson(lowest)), lowest);
    EXPECT_EQ(FromJson<Widths>(ToJson(highest)), highest);
    // This is 2^64 - 1, far beyond the 2^53 up to which a double holds every integer; going
    // through a double would round it to a number ending in 616.
    EXPECT_NE(ToJson(highest).find(R"("u64":18446744073709551615)"), std::string::npos);
}

TEST(Numbers, IntegersAcceptWholeNumbersAndRejectOutOfRange) {
    // The form of the number does not matter, only its value: 3.0 is whole, and 1e2 is 100, which
    // fits in 8 bits.
    EXPECT_EQ(FromJson<Widths>(R"({"i32":3.0,"u8":1e2})").i32, 3);
    EXPECT_EQ(FromJson<Widths>(R"({"u8":1e2})").u8, 100);
    // Each value lies just outside its type's range, except the last, which is in range but not
    // whole. 2147483648.0 is 2^31, one above the largest i32, so the range check must cover the
    // decimal form too.
    for (const char* json : {R"({"u8":256})", R"({"u8":-1})", R"({"i8":-129})", R"({"u64":-1})",
                             R"({"i64":9223372036854775808})", R"({"i32":2147483648.0})", R"({"u32":0.5})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(FromJson<Widths>(json), JsonError);
    }
}

}  // namespace
}  // namespace realms_test
