#pragma once
// UTF-8 helpers for text layout and input fields: the game shows and accepts Cyrillic, so
// widths, limits and carets count code points, never bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui::utf8 {

// A continuation byte (10xxxxxx) never starts a code point.
inline bool IsLead(unsigned char c) { return (c & 0xC0) != 0x80; }

inline size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (IsLead(c)) ++n;
    return n;
}

// Byte offset of code point `index` (the size of the string when index is past the end).
inline size_t ByteOffset(std::string_view s, size_t index) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsLead(static_cast<unsigned char>(s[i]))) continue;
        if (n == index) return i;
        ++n;
    }
    return s.size();
}

// The string split into its code points, each as its own UTF-8 piece.
inline std::vector<std::string_view> CodePoints(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 1; i <= s.size(); ++i) {
        if (i == s.size() || IsLead(static_cast<unsigned char>(s[i]))) {
            out.push_back(s.substr(start, i - start));
            start = i;
        }
    }
    return out;
}

}  // namespace engine::ui::utf8
