/*
 * Converts time spans to text and back, working in ticks of 100 ns held in a signed 64-bit
 * integer. The writer strips the sign, then splits the count into days, hours, minutes, seconds
 * and a fraction by remainder and division. The parser walks the text once with a single position
 * that each step moves forward, and gives up with an empty result at the first part that does not
 * fit. Both directions share the tick constants, so a change to the layout has to be made in both.
 */
#include "persistence/TimeSpanText.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace Quarn::Utils {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Reads digits at `at`; false when there are none or the number grows past `max`.
bool ReadNumber(std::string_view text, size_t& at, int64_t max, int64_t& out, size_t* digits = nullptr) {
    const size_t start = at;
    int64_t value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        const int d = text[at] - '0';
        if (value > (max - d) / 10) return false;
        value = value * 10 + d;
        ++at;
    }
    if (digits) *digits = at - start;
    out = value;
    return at > start;
}

}  // namespace

std::string TimeSpanText(TimeSpan span) {
    int64_t ticks = span.count();
    std::string out;
    // The most negative span has no positive twin; it is far beyond any play time anyway.
    if (ticks == std::numeric_limits<int64_t>::min()) ticks += 1;
    if (ticks < 0) {
        out = "-";
        ticks = -ticks;
    }
    // Each remainder drops the larger units before the division: 93,784 seconds' worth of ticks
    // gives 1 day, 2 hours, 3 minutes and 4 seconds, written 1.02:03:04.
    const int64_t days = ticks / kTicksPerDay;
    const int64_t hours = ticks % kTicksPerDay / kTicksPerHour;
    const int64_t minutes = ticks % kTicksPerHour / kTicksPerMinute;
    const int64_t seconds = ticks % kTicksPerMinute / kTicksPerSecond;
    const int64_t fraction = ticks % kTicksPerSecond;
    char buf[64];
    if (days > 0) {
        std::snprintf(buf, sizeof buf, "%lld.", static_cast<long long>(days));
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    out += buf;
    if (fraction > 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        out += buf;
    }
    return out;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    skipSpace();
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    // Every day count the writer can give: the sum below is checked for overflow instead.
    constexpr int64_t kMaxDays = std::numeric_limits<int64_t>::max() / kTicksPerDay;
    // The first number may be days or hours, and only the character after it tells which. It is
    // therefore read with the wide day limit, and the hour limit of 23 is applied once a ':'
    // follows.
    int64_t first = 0;
    if (!ReadNumber(text, at, kMaxDays, first)) return std::nullopt;

    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (at < text.size() && text[at] == '.') {  // a day count before the hours
        days = first;
        ++at;
        if (!ReadNumber(text, at, 23, hours)) return std::nullopt;
        if (at >= text.size() || text[at] != ':') return std::nullopt;
    } else if (at < text.size() && text[at] == ':') {
        if (first > 23) return std::nullopt;
        hours = first;
    } else {  // a bare day count
        days = first;
        skipSpace();
        if (at != text.size()) return std::nullopt;
        const int64_t ticks = days * kTicksPerDay;
        return TimeSpan(negative ? -ticks : ticks);
    }
    ++at;  // the ':' after the hours
    if (!ReadNumber(text, at, 59, minutes)) return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!ReadNumber(text, at, 59, seconds)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            size_t digits = 0;
            // The digit count catches what the value limit cannot: "00000001" is a small number
            // but has eight digits.
            if (!ReadNumber(text, at, 9'999'999, fraction, &digits) || digits > 7) return std::nullopt;
            // Scales a short fraction up to ticks: "5" is one digit, so six multiplications make
            // it 5,000,000, half a second.
            for (size_t i = digits; i < 7; ++i) fraction *= 10;
        }
    }
    skipSpace();
    // Leftover text fails the whole parse, so "01:02.5" is refused, as a fraction is read only
    // after seconds.
    if (at != text.size()) return std::nullopt;
    int64_t ticks = days * kTicksPerDay;  // kMaxDays keeps this in range
    const int64_t rest = hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond + fraction;
    // The largest day count, 10675199, leaves room for only 02:48:05.4775807 more.
    if (__builtin_add_overflow(ticks, rest, &ticks)) return std::nullopt;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Quarn::Utils
