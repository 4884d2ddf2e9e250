/*
 * Reads gettext .po text line by line into entries, a header text and warnings. ParsePo keeps a
 * single Pending entry: keywords choose the string to fill, ReadQuoted appends to it, and finish
 * stores or drops the entry and starts a blank one. Blank lines, the end of the text, and comments
 * or keywords that must belong to a next entry lead to finish. Damage sets a flag that mutes the
 * rest of that entry, so later entries are still read. HeaderField picks single fields out of the
 * header text.
 */
#include "engine/i18n/PoFile.h"

#include <cctype>
#include <optional>

namespace engine::i18n {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One quoted string with C escapes, alone on what is left of the line; appends it to `out`.
// Returns why it cannot be read, or empty.
std::string ReadQuoted(std::string_view s, std::string& out) {
    // On an error, out may already hold part of the string; ParsePo then drops the whole entry.
    s = Trim(s);
    if (s.empty() || s.front() != '"') return "a string in double quotes expected";
    size_t i = 1;
    for (;;) {
        if (i >= s.size()) return "the string is not closed";
        const char c = s[i++];
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= s.size()) return "the string is not closed";
        const char e = s[i++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        case '?': out += '?'; break;
        case 'x': {
            // At most two hex digits are taken, so the value fits a byte: \x414 gives A followed
            // by the character 4.
            int value = 0, digits = 0;
            while (i < s.size() && HexDigit(s[i]) >= 0 && digits < 2) value = value * 16 + HexDigit(s[i++]), ++digits;
            if (digits == 0) return "\\x without hex digits";
            out += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                // Up to three octal digits, counting the one already read: \101 is 65, while \777
                // would be 511 and is refused.
                int value = e - '0', digits = 1;
                while (i < s.size() && s[i] >= '0' && s[i] <= '7' && digits < 3) value = value * 8 + (s[i++] - '0'), ++digits;
                if (value > 255) return "an octal escape past 255";
                out += static_cast<char>(value);
                break;
            }
            return std::string("an unknown escape \\") + e;
        }
    }
    if (!Trim(s.substr(i)).empty()) return "text after the closing quote";
    return {};
}

// The entry being read, and which string the next continuation line adds to.
struct Pending {
    PoEntry entry;
    bool started = false;  // a comment or keyword of it has been seen
    bool hasId = false;
    bool hasStr = false;
    bool broken = false;
    // Points into this same entry's strings, so it must be reset together with the entry. Null
    // means that a continuation line is an error.
    std::string* target = nullptr;
};

}  // namespace

PoFile ParsePo(std::string_view text, std::string_view name) {
    PoFile file;
    Pending p;
    int lineNumber = 0;
    auto warn = [&](int line, const std::string& why) {
        file.warnings.push_back(std::string(name) + ":" + std::to_string(line) + ": " + why);
    };
    auto fail = [&](const std::string& why) {
        if (!p.broken) warn(lineNumber, why + "; the entry is left out");
        p.broken = true;
        p.target = nullptr;
    };
    auto finish = [&] {
        if (p.started && !p.broken) {
            PoEntry& e = p.entry;
            if (!p.hasId) {
                // Comments alone, such as a file's opening lines or obsolete #~ entries, set
                // started but bring no strings, and pass without a warning.
                if (p.hasStr || e.hasContext) warn(e.line ? e.line : lineNumber, "an entry without msgid is left out");
            } else if (!p.hasStr) {
                warn(e.line, "msgid without msgstr; the entry is left out");
            } else if (e.id.empty() && !e.hasContext) {
                // The first non-empty header is kept; a later entry with an empty msgid and no
                // context is dropped silently.
                if (file.header.empty()) file.header = e.forms.empty() ? "" : e.forms[0];
            } else {
                file.entries.push_back(std::move(e));
            }
        }
        // Runs for dropped and broken entries too, so no flag or context carries over into the
        // next one.
        p = Pending{};
    };

    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // After a last line without a newline this is one past the size, which ends the loop. A
        // text ending in a newline gets one more, empty line, which just calls finish.
        pos = end + 1;
        ++lineNumber;
        if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);  // a byte order mark
        // Trimming also removes the carriage return of Windows line endings.
        line = Trim(line);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            // A comment after an entry's strings begins the next entry.
            if (p.hasStr) finish();
            p.started = true;
            // A comment ends the string before it, so a quoted line directly after a comment
            // continues nothing.
            p.target = nullptr;
            if (line.size() > 1 && line[1] == ',') {
                std::string_view flags = line.substr(2);
                while (!flags.empty()) {
                    const size_t comma = flags.find(',');
                    // Flags are compared whole, so "#, c-format, fuzzy" matches at its second
                    // piece.
                    if (Trim(flags.substr(0, comma)) == "fuzzy") p.entry.fuzzy = true;
                    if (comma == std::string_view::npos) break;
                    flags.remove_prefix(comma + 1);
                }
            }
            continue;
        }
        if (line.front() == '"') {
            if (p.broken) continue;
            if (!p.target) {
                fail("a string continues no keyword");
                continue;
            }
            if (const std::string why = ReadQuoted(line, *p.target); !why.empty()) fail(why);
            continue;
        }
        size_t word = 0;
        while (word < line.size() && !std::isspace(static_cast<unsigned char>(line[word])) && line[word] != '"') ++word;
        const std::string_view keyword = line.substr(0, word);
        const std::string_view rest = line.substr(word);
        // A new entry begins at msgctxt, or at msgid once the entry has its strings.
        // A damaged entry ends there too, unless it broke before its msgid (then that msgid is
        // still its own, and must not be read without the context it had).
        // Otherwise a msgid after damage starts afresh.
        if (keyword == "msgctxt" && (p.broken || p.hasId || p.hasStr || p.entry.hasContext)) finish();
        if (keyword == "msgid" && (p.hasId || p.hasStr || (p.broken && !p.entry.hasContext))) finish();
        // Must follow the two checks above, since they are what lets a keyword end a damaged
        // entry; placed before them, it would skip the next entry's msgid as well.
        if (p.broken) continue;
        p.started = true;
        std::string* target = nullptr;
        if (keyword == "msgctxt") {
            p.entry.hasContext = true;
            target = &p.entry.context;
        } else if (keyword == "msgid") {
            p.hasId = true;
            p.entry.line = lineNumber;
            target = &p.entry.id;
        } else if (keyword == "msgid_plural") {
            if (!p.hasId || p.hasStr || p.entry.hasPlural) {
                fail("msgid_plural out of place");
                continue;
            }
            p.entry.hasPlural = true;
            target = &p.entry.idPlural;
        } else if (keyword == "msgstr") {
            if (!p.hasId || p.hasStr || p.entry.hasPlural) {
                fail(p.entry.hasPlural ? "a plural text needs msgstr[0], msgstr[1], ..." : "msgstr out of place");
                continue;
            }
            p.hasStr = true;
            p.entry.forms.emplace_back();
            target = &p.entry.forms.back();
        } else if (keyword.substr(0, 7) == "msgstr[" && keyword.back() == ']') {
            // Takes off the 7 characters of "msgstr[" and the closing bracket: msgstr[2] has 9
            // characters, which leaves one digit.
            const std::string_view digits = keyword.substr(7, keyword.size() - 8);
            size_t index = 0;
            bool number = !digits.empty() && digits.size() < 4;
            for (char c : digits) number = number && std::isdigit(static_cast<unsigned char>(c)), index = index * 10 + (c - '0');
            // The index must equal the number of forms already read, so forms have no gaps or
            // repeats: after msgstr[0] only msgstr[1] is accepted.
            if (!p.hasId || !p.entry.hasPlural || !number || index != p.entry.forms.size()) {
                fail("msgstr[N] out of place or out of order");
                continue;
            }
            p.hasStr = true;
            p.entry.forms.emplace_back();
            // Taken after emplace_back, which may move the earlier forms in memory and leave an
            // older pointer dangling.
            target = &p.entry.forms.back();
        } else {
            fail("an unknown keyword '" + std::string(keyword) + "'");
            continue;
        }
        p.target = target;
        if (const std::string why = ReadQuoted(rest, *target); !why.empty()) fail(why);
    }
    // Closes the last entry when the text does not end in a blank line.
    finish();
    return file;
}

std::string HeaderField(std::string_view header, std::string_view field) {
    size_t pos = 0;
    while (pos < header.size()) {
        size_t end = header.find('\n', pos);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(pos, end - pos);
        pos = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // The first matching line wins and the name is compared with its case. Only the first
        // colon splits, so a value may hold colons itself.
        if (Trim(line.substr(0, colon)) == field) return std::string(Trim(line.substr(colon + 1)));
    }
    return {};
}

}  // namespace engine::i18n
