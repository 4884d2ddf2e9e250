#pragma once
// Floating-point std::to_chars / std::from_chars, or, where the standard library lacks them
// (the browser build's), a fallback that writes and reads the very same text: the shortest
// decimal that reads back to the same value, with '.' whatever the locale. Save files, JSON
// and the console show numbers through these, so a save written in one build reads, and
// writes back, byte for byte the same in the other.

#include <charconv>

namespace engine {

// As std::to_chars(first, last, value): the shortest round-trip text, fixed or scientific,
// whichever is shorter (fixed on a tie).
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
// As std::to_chars(first, last, value, std::chars_format::scientific) with the shortest digits.
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value);

// As std::from_chars(first, last, value) with std::chars_format::general.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

namespace detail {
// The fallback itself, built everywhere so the desktop's tests hold it to the standard one.
std::to_chars_result FallbackToChars(char* first, char* last, double value, bool isFloat, bool scientific);
std::from_chars_result FallbackFromChars(const char* first, const char* last, double& value);
std::from_chars_result FallbackFromChars(const char* first, const char* last, float& value);
}  // namespace detail

}  // namespace engine
