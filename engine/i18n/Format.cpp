/*
 * Turns numbers, percentages, clock times, dates and prices into text for the player. Percentages
 * and prices go through the fractional Number, so zero trimming and the decimal separator of the
 * language in use are settled there, while clock times and dates have fixed layouts that ignore
 * the language.
 */
#include "engine/i18n/Format.h"

#include "engine/i18n/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::i18n {

std::string Number(long long value) { return std::to_string(value); }

std::string Number(double value, int digits) {
    if (!std::isfinite(value)) return "0";
    digits = std::clamp(digits, 0, 9);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string text = buffer;
    // Only a text with a point is trimmed, or 100 would lose its zeros; 2.50 becomes 2.5, and 2.00
    // becomes 2.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    // The separator goes in last, because the trimming above looks for a point.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Catalogue::decimalSeparator());
    return text;
}

std::string Percent(double fraction, int digits) { return Number(fraction * 100.0, digits) + "%"; }

std::string Clock(double seconds) {
    // Written as a negated test so that NaN, which is not greater than 0, becomes 0 too.
    if (!(seconds > 0)) seconds = 0;
    // A year of seconds is far below the range; the clamp only keeps a damaged value readable.
    const auto whole = static_cast<long long>(std::floor(std::min(seconds, 1e15)));
    const long long inDay = whole % (24 * 3600);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                  static_cast<int>(inDay % 60));
    return text;
}

std::string Date(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return text;
}

std::string Price(double amount) {
    // Hundredths, nearest, ties to even (the default rounding mode of nearbyint).
    const double cents = std::nearbyint(amount * 100.0);
    return Number(cents / 100.0, 2);
}

}  // namespace engine::i18n
