// The fallback float text must be the standard library's, character for character: saves and
// JSON written by one build are read, and written back, by the other.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/platform/FloatChars.h"

namespace {

using engine::detail::FallbackFromChars;
using engine::detail::FallbackToChars;

template <class T>
std::string Standard(T v, bool scientific) {
    char buf[128];
    // Without a format, to_chars picks the shorter of fixed and scientific notation, so 1e7 gives
    // "1e+07" and not "10000000". The fallback must make the same choice when scientific is false.
    const auto r = scientific ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                              : std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end of the text comes from r.ptr.
    return std::string(buf, r.ptr);
}

template <class T>
std::string Fallback(T v, bool scientific) {
    char buf[128];
    // The float flag decides how many digits are enough: 0.1f is "0.1" as a float, but its exact
    // value read as a double needs "0.10000000149011612".
    const auto r = FallbackToChars(buf, buf + sizeof buf, v, std::is_same_v<T, float>, scientific);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// Hand-picked values where shortest forms are known to be tricky, then many random bit patterns
// (every exponent, subnormals included) and many short decimals typed by hand.
template <class T, class Bits>
std::vector<T> Values(uint64_t seed) {
    std::vector<T> out = {T(0), -T(0), T(1), T(0.1), T(0.3), T(1) / 3, T(100), T(1000), T(1e7), T(123456789),
                          T(1e15), T(1e16), T(1e21), T(1e22), T(5e-324 > 0 ? 1e-30 : 0), T(0.001), T(0.0001),
                          std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                          std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::lowest(),
                          std::numeric_limits<T>::epsilon(), T(16777216), T(9007199254740993.0)};
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        const Bits bits = static_cast<Bits>(random());
        T v;
        std::memcpy(&v, &bits, sizeof v);
        // An exponent of all ones means infinity or NaN. NaN would fail the round trip, as it
        // equals nothing, itself included; both kinds are tested separately.
        if (std::isfinite(v)) out.push_back(v);
    }
    std::uniform_int_distribution<int> digits(0, 999999), scale(-8, 12);
    // Up to six digits times a power of ten from -11 to 9: digits 12345 with scale 0 give about
    // 12.345.
    for (int i = 0; i < 20000; ++i) out.push_back(static_cast<T>(digits(random) * std::pow(10.0, scale(random) - 3)));
    return out;
}

TEST(FloatChars, FallbackWritesTheStandardShortestText) {
    for (bool scientific : {false, true}) {
        for (float v : Values<float, uint32_t>(1)) ASSERT_EQ(Fallback(v, scientific), Standard(v, scientific)) << v;
        for (double v : Values<double, uint64_t>(2)) ASSERT_EQ(Fallback(v, scientific), Standard(v, scientific)) << v;
    }
    // Values drops whatever is not finite, so these are compared here.
    EXPECT_EQ(Fallback(std::numeric_limits<double>::infinity(), false), Standard(std::numeric_limits<double>::infinity(), false));
    EXPECT_EQ(Fallback(-std::numeric_limits<float>::infinity(), false), Standard(-std::numeric_limits<float>::infinity(), false));
    EXPECT_EQ(Fallback(std::numeric_limits<double>::quiet_NaN(), false), Standard(std::numeric_limits<double>::quiet_NaN(), false));
}

TEST(FloatChars, FallbackReadsWhatTheStandardReads) {
    // Many of these must stop early or fail: "12abc" reads 12 and leaves "abc", "1e" reads just
    // the 1, "0x10" reads the 0, and "+1" and " 1" are refused, since from_chars accepts neither a
    // plus sign nor leading space.
    const std::vector<std::string> texts = {
        "0", "-0", "1", "0.1", "1e5", "1E-5", "-2.5e+10", ".5", "5.", "inf", "-Infinity", "nan", "1e400", "1e-400",
        "3.4028236e38", "1.0000000000000000000000001", "12abc", "1e", "1e+", "0x10", "-0x1p3", "+1", " 1", "", "-",
        "abc", "1.5e-45", "2.2250738585072014e-308", "4.9e-324", "123456789012345678901234567890"};
    for (const std::string& t : texts) {
        // Both start at 7 because a failed from_chars leaves its output alone; a fallback that
        // writes on failure then shows up as a difference.
        double sd = 7, fd = 7;
        const auto s = std::from_chars(t.data(), t.data() + t.size(), sd);
        const auto f = FallbackFromChars(t.data(), t.data() + t.size(), fd);
        EXPECT_EQ(f.ec, s.ec) << t;
        EXPECT_EQ(f.ptr - t.data(), s.ptr - t.data()) << t;
        if (!std::isnan(sd)) EXPECT_EQ(fd, sd) << t; else EXPECT_TRUE(std::isnan(fd)) << t;
        // Floats need their own pass, as their range is narrower: "3.4028236e38" fits a double but
        // overflows a float.
        float sf = 7, ff = 7;
        const auto s2 = std::from_chars(t.data(), t.data() + t.size(), sf);
        const auto f2 = FallbackFromChars(t.data(), t.data() + t.size(), ff);
        EXPECT_EQ(f2.ec, s2.ec) << t;
        EXPECT_EQ(f2.ptr - t.data(), s2.ptr - t.data()) << t;
        if (!std::isnan(sf)) EXPECT_EQ(ff, sf) << t; else EXPECT_TRUE(std::isnan(ff)) << t;
    }
    // Round trip of the shortest text, both ways, on the random values.
    for (double v : Values<double, uint64_t>(3)) {
        const std::string t = Fallback(v, false);
        double back = 0;
        FallbackFromChars(t.data(), t.data() + t.size(), back);
        // This comparison takes -0 and 0 as equal; the sign of zero is covered by the text
        // comparison in the first test.
        ASSERT_EQ(back, v) << t;
    }
}

TEST(FloatChars, TextIgnoresTheLocale) {
    // A locale with a decimal comma, where the machine has one; the text keeps its '.'.
    const char* chosen = nullptr;
    // setlocale returns null for a locale the machine lacks, so the first one present is used.
    // "C.UTF-8" has no decimal comma and merely lets the test run.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
        if ((chosen = std::setlocale(LC_ALL, name))) break;
    const std::string text = Fallback(0.25, false);
    double back = 0;
    FallbackFromChars(text.data(), text.data() + text.size(), back);
    // The locale belongs to the whole process, so it is put back before the checks.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "0.25") << (chosen ? chosen : "C");
    EXPECT_EQ(back, 0.25);
}

// "0.125" needs five characters and the buffer has three. As with std::to_chars, the error comes
// with ptr at the end of the buffer.
TEST(FloatChars, TooSmallABufferSaysSo) {
    char buf[3];
    const auto r = FallbackToChars(buf, buf + sizeof buf, 0.125, false, false);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}

}  // namespace
