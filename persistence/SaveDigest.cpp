/*
 * Computes the number that ties a save's JSON to its digest file and converts it to and from text.
 * Of decodes the UTF-8 input one code point at a time, splits it into UTF-16 units and feeds these
 * in turn to two running hashes. ParseFileText returns the number still salted, so its caller must
 * XOR the same salt before comparing it with Of.
 */
#include "persistence/SaveDigest.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace Quarn::Utils::PersistantSave {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from `text` at `pos`; an ill-formed sequence yields U+FFFD for its longest
// valid prefix (at least one byte), as decoders that substitute do.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t cp = 0;
    // These bounds are for the first continuation byte: the narrower ones refuse overlong forms
    // (E0, F0), surrogates (ED) and values above U+10FFFF (F4). The loop then widens them again.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) { extra = 1; cp = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { extra = 2; cp = b0 & 0x0F; if (b0 == 0xE0) lo = 0xA0; if (b0 == 0xED) hi = 0x9F; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { extra = 3; cp = b0 & 0x07; if (b0 == 0xF0) lo = 0x90; if (b0 == 0xF4) hi = 0x8F; }
    else return kReplacement;
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto b = static_cast<unsigned char>(text[pos]);
        // The refused byte is not consumed, so it starts the next code point: E2 82 41 gives
        // U+FFFD and then "A".
        if (b < lo || b > hi) return kReplacement;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

}  // namespace

std::int32_t SaveDigest::Of(std::string_view text) {
    // Unsigned, because the products are meant to wrap; signed overflow would be undefined.
    std::uint32_t h1 = 5381, h2 = 5381;
    bool odd = false;  // the next code unit goes to h2
    auto add = [&](std::uint32_t unit) {
        if (odd) h2 = (h2 * 33u) ^ unit;
        else h1 = (h1 * 33u) ^ unit;
        odd = !odd;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = NextCodePoint(text, pos);
        if (cp == 0) break;
        if (cp >= 0x10000) {
            // A code point above U+FFFF counts as two units: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            add(0xD800u + ((cp - 0x10000u) >> 10));
            add(0xDC00u + ((cp - 0x10000u) & 0x3FFu));
        } else {
            add(cp);
        }
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string SaveDigest::FileText(std::string_view json, std::int32_t hashSalt) {
    return std::to_string(Of(json) ^ hashSalt);
}

std::int32_t SaveDigest::ParseFileText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars takes a minus but no plus. The look at the next character keeps "+-5" from
    // passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("the digest file does not hold a 32-bit decimal number");
    }
    return value;
}

}  // namespace Quarn::Utils::PersistantSave
