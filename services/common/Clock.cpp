/*
 * Converts between wall-clock time points, Unix milliseconds and ISO 8601 text in UTC.
 */
#include "services/common/Clock.h"

#include <cstdio>
#include <ctime>

namespace services {

std::string IsoUtc(WallClock::time_point t) {
    const int64_t ms = UnixMillis(t);
    int64_t seconds = ms / 1000;
    int64_t millis = ms % 1000;
    // Division rounds toward zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1 ms,
    // which becomes -1 s and 999 ms, printed as 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const std::time_t tt = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&tt, &utc);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buf;
}

int64_t UnixMillis(WallClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

WallClock::time_point FromUnixMillis(int64_t ms) {
    return WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(std::chrono::milliseconds(ms)));
}

}  // namespace services
