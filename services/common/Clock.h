#pragma once
// Wall-clock helpers shared by the backends.

#include <chrono>
#include <cstdint>
#include <string>

namespace services {

using WallClock = std::chrono::system_clock;

// "2024-05-01T12:34:56.789Z".
std::string IsoUtc(WallClock::time_point t);

int64_t UnixMillis(WallClock::time_point t);
WallClock::time_point FromUnixMillis(int64_t ms);

}  // namespace services
