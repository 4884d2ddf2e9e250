#pragma once
// Purse, stock and income arithmetic that stops at the ends of a 32-bit stock instead of running past
// them. A rival's income grows every year and a remote balance may make it grow fast; a purse
// that wrapped to a negative number, or a float too large for an int, would be undefined
// behaviour and a rival that suddenly cannot afford anything. The player's stocks follow the same
// rule: a full store stays full and a debt stops at the bottom.

#include <cmath>
#include <cstdint>
#include <limits>

namespace saturating {

// a + b, held at the int32 bounds.
constexpr int32_t Add(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// a - b, held at the int32 bounds.
constexpr int32_t Sub(int32_t a, int32_t b) {
    const int64_t diff = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (diff > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (diff < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(diff);
}

// a x b, held at the int32 bounds.
constexpr int32_t Mul(int32_t a, int32_t b) {
    const int64_t product = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (product < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(product);
}

// A float stored into a stock: truncated toward zero as the game stores every float, held at
// the int32 bounds, and 0 for NaN (a rate no balance meant).
inline int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float past the int32 range; every float below it truncates into range.
    constexpr float kTop = 2147483648.0f;
    if (value >= kTop) return std::numeric_limits<int32_t>::max();
    if (value <= -kTop) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace saturating
