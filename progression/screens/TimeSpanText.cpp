#include "progression/screens/TimeSpanText.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdio>

namespace progression {

std::string TimeSpanText(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    // A year of seconds is far below the range; the clamp only keeps a damaged value readable.
    const auto whole = static_cast<int64_t>(std::floor(std::min(seconds, 1e15)));
    const int64_t inDay = whole % (24 * 3600);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                  static_cast<int>(inDay % 60));
    return text;
}

}  // namespace progression
