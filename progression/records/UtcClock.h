#pragma once
// The wall clock the chest timers run on: UTC. Ready moments are stored to whole seconds, but
// the clock is read exactly (Exact()): on a whole-second clock the second in which a timer
// runs out would be neither before nor after its moment. Time passes while the game is closed,
// so the timers are moments on this clock, never counters of game time.
//
// Tests (and tools) can pin the clock to a moment; Now() then returns that moment until it is
// moved or released.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

using UtcTime = std::chrono::sys_seconds;
using UtcExactTime = std::chrono::sys_time<std::chrono::milliseconds>;

class UtcClock {
public:
    // The current UTC time, fractions of a second dropped.
    static UtcTime Now();
    // The current UTC time to the millisecond.
    static UtcExactTime Exact();
    // Pins the clock to `moment`; none releases it back to the system time.
    static void Set(std::optional<UtcTime> moment);
    static void SetExact(std::optional<UtcExactTime> moment);
    // Moves a pinned clock on (does nothing while the clock is not pinned).
    static void Advance(std::chrono::milliseconds by);

    // The earliest moment a record can name (the first second of year 1): a chest whose
    // timer has not been started reads as this moment.
    static UtcTime Earliest();

    // "2024-05-01T12:34:56Z".
    static std::string ToText(UtcTime t);
    // Reads the ISO 8601 form above (the "Z" may be missing) and the forms older saves may hold:
    // "MM/dd/yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss" and "M/d/yyyy h:mm:ss tt" (AM/PM); none for
    // any other text or an impossible date.
    static std::optional<UtcTime> FromText(std::string_view text);

private:
    static inline std::optional<UtcExactTime> pinned_;
};

}  // namespace progression
