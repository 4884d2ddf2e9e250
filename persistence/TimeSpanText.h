#pragma once
// The text form of a time span that the player data keeps its total play time in:
//
//   [-][d.]hh:mm:ss[.fffffff]
//
// The day count and its point appear only from one day on, the seven-digit fraction (units of
// 100 ns) only when it is not zero: 00:12:05.5000000, 1.02:03:04.
//
// Reading takes that form and its shorter relatives: a bare day count ("3"), hh:mm, hh:mm:ss,
// each with an optional day count and a fraction of one to seven digits after the seconds,
// surrounded by optional white space. Hours stop at 23, minutes and seconds at 59. Anything
// else (empty text, letters, out-of-range parts, overflow) reads as no span.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quarn::Utils {

// A time span in 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Every span it writes reads back as the same span, the longest ones included.
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace Quarn::Utils
