#pragma once
// Durations on the chest screens read "hh:mm:ss": two digits each, the hours those within the
// day, so a timer of a day or more does not show its days (25 hours read 01:00:00).

#include <string>

namespace progression {
// Whole seconds of `seconds` (fractions dropped); a negative or NaN duration reads 00:00:00.
std::string TimeSpanText(double seconds);
}  // namespace progression
