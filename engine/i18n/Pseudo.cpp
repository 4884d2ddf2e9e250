#include "engine/i18n/Pseudo.h"

namespace engine::i18n {

namespace {

// An accented look-alike of each Latin letter, drawn by the game's faces (Latin-1, Latin
// Extended-A/B and Extended Additional, which DejaVu Sans covers).
const char* const kLower[26] = {"á", "ƀ", "ç", "ď", "é", "ƒ", "ğ", "ĥ", "í", "ĵ", "ķ", "ľ", "ɱ",
                                "ñ", "ó", "þ", "ǫ", "ŕ", "š", "ť", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
const char* const kUpper[26] = {"Á", "Ɓ", "Ç", "Ď", "É", "Ƒ", "Ğ", "Ĥ", "Í", "Ĵ", "Ķ", "Ľ", "Ṁ",
                                "Ñ", "Ó", "Þ", "Ǫ", "Ŕ", "Š", "Ť", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};

// The length of a tag "<color=...>" / "</b>" at `i`, or 0 when '<' starts no tag.
size_t TagAt(std::string_view s, size_t i) {
    if (s[i] != '<' || i + 1 >= s.size()) return 0;
    const char next = s[i + 1];
    if (next != '/' && !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) return 0;
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == '>') return j - i + 1;
        if (s[j] == ' ' || s[j] == '<' || s[j] == '\n') return 0;
    }
    return 0;
}

}  // namespace

std::string PseudoText(std::string_view s) {
    // An empty label stays empty rather than showing a pair of brackets.
    if (s.empty()) return {};
    std::string out = "[";
    out.reserve(s.size() * 2 + 2);
    double stretch = 0;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if ((c == '{' || c == '}') && i + 1 < s.size() && s[i + 1] == c) {
            out.append(s.substr(i, 2));
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = s.find('}', i);
            if (close != std::string_view::npos) {
                out.append(s.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        if (const size_t tag = TagAt(s, i)) {
            out.append(s.substr(i, tag));
            i += tag;
            continue;
        }
        const char* accented = nullptr;
        if (c >= 'a' && c <= 'z') accented = kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z') accented = kUpper[c - 'A'];
        if (!accented) {
            out += c;
            ++i;
            continue;
        }
        out += accented;
        // Four letters in ten are written twice: the text runs 40 % longer, word by word.
        stretch += 0.4;
        if (stretch >= 1.0) {
            stretch -= 1.0;
            out += accented;
        }
        ++i;
    }
    out += ']';
    return out;
}

}  // namespace engine::i18n
