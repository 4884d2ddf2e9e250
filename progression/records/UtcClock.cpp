/*
 * Supplies the time the chest timers compare against and converts moments to and from text. Now()
 * and Exact() both prefer the shared pinned moment over the system clock, because Now() is only
 * Exact() cut to whole seconds. Writing uses one ISO form, while reading tries four layouts in
 * turn, each from the start of the text, and hands the numbers to one calendar check.
 */
#include "progression/records/UtcClock.h"

#include <cstdio>

#include "engine/core/StaticReset.h"

namespace progression {

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool Digits(std::string_view text, size_t& pos, size_t width, int& out) {
    // On failure neither pos nor out changes; both are set only after all the digits have been
    // read.
    if (pos + width > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    out = value;
    return true;
}

// Reads one or two decimal digits at `pos`.
bool ShortNumber(std::string_view text, size_t& pos, int& out) {
    if (!Digits(text, pos, 1, out)) return false;
    int second = 0;
    // The second digit is tried on a copy of the position, so "5/" gives 5 and stops at the slash,
    // while "12/" gives 12.
    size_t next = pos;
    if (Digits(text, next, 1, second)) {
        out = out * 10 + second;
        pos = next;
    }
    return true;
}

bool Char(std::string_view text, size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

std::optional<UtcTime> Compose(int y, int mo, int d, int h, int mi, int s) {
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 30 February, and a leap second written as :60 is refused too. The
    // digit readers take no minus sign, so the time parts need only upper bounds.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

UtcTime UtcClock::Now() { return std::chrono::floor<std::chrono::seconds>(Exact()); }

UtcExactTime UtcClock::Exact() {
    if (pinned_) return *pinned_;
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void UtcClock::Set(std::optional<UtcTime> moment) {
    // Whole seconds widen to milliseconds without loss, so Advance can then move the pin by
    // fractions of a second.
    if (moment) pinned_ = UtcExactTime(*moment);
    else pinned_.reset();
}

// A pinned clock is what the front end chose for this process (a script's `clock +N`), so a
// relaunch of the game in the same process keeps it; only a full reset releases it.
static const engine::StaticReset resetStatics("UtcClock", [] { UtcClock::SetExact(std::nullopt); },
                                              engine::StaticReset::Stage::Platform);

void UtcClock::SetExact(std::optional<UtcExactTime> moment) { pinned_ = moment; }

void UtcClock::Advance(std::chrono::milliseconds by) {
    if (pinned_) *pinned_ += by;
}

UtcTime UtcClock::Earliest() {
    using namespace std::chrono;
    // The text 0001-01-01T00:00:00Z reads back as this same moment, so a chest holding it also
    // counts as not started.
    return sys_days{year{1} / January / 1};
}

std::string UtcClock::ToText(UtcTime t) {
    using namespace std::chrono;
    // floor also rounds down before 1970, where a plain cast would round up, so t - day is never
    // negative and the clock part stays within one day.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{t - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<UtcTime> UtcClock::FromText(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    size_t p = 0;
    // ISO 8601: yyyy-MM-ddTHH:mm:ss[Z]
    if (Digits(text, p, 4, y) && Char(text, p, '-') && Digits(text, p, 2, mo) && Char(text, p, '-') &&
        Digits(text, p, 2, d) && Char(text, p, 'T') && Digits(text, p, 2, h) && Char(text, p, ':') &&
        Digits(text, p, 2, mi) && Char(text, p, ':') && Digits(text, p, 2, s)) {
        // The result is ignored on purpose: if the next character is not Z, p stays short of the
        // end and the next line refuses the text.
        if (p < text.size()) Char(text, p, 'Z');
        return p == text.size() ? Compose(y, mo, d, h, mi, s) : std::nullopt;
    }
    // The invariant general form of older saves: MM/dd/yyyy HH:mm:ss
    p = 0;
    // The month comes first, so 05/01/2024 is 1 May. A text with AM or PM fails the end test here
    // and goes on to the last form.
    if (Digits(text, p, 2, mo) && Char(text, p, '/') && Digits(text, p, 2, d) && Char(text, p, '/') &&
        Digits(text, p, 4, y) && Char(text, p, ' ') && Digits(text, p, 2, h) && Char(text, p, ':') &&
        Digits(text, p, 2, mi) && Char(text, p, ':') && Digits(text, p, 2, s) && p == text.size()) {
        return Compose(y, mo, d, h, mi, s);
    }
    // A European locale's form: dd.MM.yyyy HH:mm:ss
    p = 0;
    // Numbers left over from a failed form do no harm, since a full match sets all six again.
    if (Digits(text, p, 2, d) && Char(text, p, '.') && Digits(text, p, 2, mo) && Char(text, p, '.') &&
        Digits(text, p, 4, y) && Char(text, p, ' ') && Digits(text, p, 2, h) && Char(text, p, ':') &&
        Digits(text, p, 2, mi) && Char(text, p, ':') && Digits(text, p, 2, s) && p == text.size()) {
        return Compose(y, mo, d, h, mi, s);
    }
    // The US locale's form: M/d/yyyy h:mm:ss AM|PM
    p = 0;
    // The length test stands before text[p + 1], which keeps that index inside the text.
    if (ShortNumber(text, p, mo) && Char(text, p, '/') && ShortNumber(text, p, d) && Char(text, p, '/') &&
        Digits(text, p, 4, y) && Char(text, p, ' ') && ShortNumber(text, p, h) && Char(text, p, ':') &&
        Digits(text, p, 2, mi) && Char(text, p, ':') && Digits(text, p, 2, s) && Char(text, p, ' ') &&
        p + 2 == text.size() && (text[p + 1] == 'M' || text[p + 1] == 'm')) {
        const char half = text[p];
        if (h < 1 || h > 12) return std::nullopt;
        // 12:05 AM becomes 0:05, 12:05 PM stays 12:05 and 3:05 PM becomes 15:05.
        if (half == 'A' || half == 'a') {
            if (h == 12) h = 0;
        } else if (half == 'P' || half == 'p') {
            if (h != 12) h += 12;
        } else {
            return std::nullopt;
        }
        return Compose(y, mo, d, h, mi, s);
    }
    return std::nullopt;
}

}  // namespace progression
