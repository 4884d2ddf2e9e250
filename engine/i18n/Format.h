#pragma once
// Numbers, durations and prices as the player reads them, in one place for every screen and
// every language.

#include <cstdint>
#include <string>

namespace engine::i18n {

// A whole number: "12000", "-40".
std::string Number(long long value);
// A number with up to `digits` digits after the point, trailing zeros dropped: "0.5", "2"; the
// point is the language's decimal separator ("0,5" in Russian). Whole numbers are never grouped
// into thousands ("12000"), in any language. These texts are for reading only: nothing parses
// them back.
std::string Number(double value, int digits);
// A percentage of a fraction: Percent(0.25) is "25%".
std::string Percent(double fraction, int digits = 0);
// A duration on a clock face, "hh:mm:ss" with two digits each: "00:15:00". The hours are those
// within the day (a chest's timer never runs a day; 25 hours read "01:00:00"). Whole seconds,
// fractions dropped; a negative or NaN duration reads "00:00:00".
std::string Clock(double seconds);
// A calendar date, day.month.year with two-digit day and month: "03.01.2027", in every
// language (the order the game's saves have always been described in). Out-of-range fields are
// written as they are, never corrected.
std::string Date(int year, int month, int day);
// A price to the cent, nearest with ties to even, trailing zeros dropped: "0.99", "4.5", "2"
// (with the language's decimal separator, as Number).
std::string Price(double amount);

}  // namespace engine::i18n
