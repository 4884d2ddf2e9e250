/*
 * Formats a float by taking its shortest round-trip digits in scientific form and then placing the
 * decimal point itself, so the choice between plain and exponent notation is made here.
 */
#include "tools/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/platform/FloatChars.h"

namespace tools {

namespace {
// Up to nine significant digits are always written out in plain notation.
constexpr int kPlainDigits = 9;
}  // namespace

std::string FloatToString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Read from the sign bit, because -0 compares equal to 0.
    const bool negative = std::signbit(value);
    if (value == 0) return negative ? "-0" : "0";

    // Shortest round-trip digits and their decimal exponent, from "d.ddde+XX".
    char buf[32];
    const auto res = engine::ToCharsScientific(buf, buf + sizeof buf, std::fabs(value));
    const std::string text(buf, res.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int scale = exponent + 1;  // digits before the decimal point
    const int count = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    // 1e9 has the single digit 1 and scale 10, so it becomes 1E+09; 0.0001 has scale -3 and stays
    // plain.
    if (scale > std::max(count, kPlainDigits) || scale < -3) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale > 0) {
        // Digits 15 with scale 4 are padded to 1500; digits 125 with scale 2 are split into 12.5.
        if (count <= scale) {
            out += digits + std::string(static_cast<size_t>(scale - count), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(scale)) + "." + digits.substr(static_cast<size_t>(scale));
        }
    } else {
        // 0.05 has the digit 5 and scale -1, so one zero goes between the point and the digit.
        out += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    }
    return out;
}

}  // namespace tools
