#pragma once
// A GNU gettext .po file, read as the text a translator edits (see Catalogue.h for why the game
// reads .po rather than compiled .mo files). The syntax is what gettext's own tools write:
// comments ("#", "#.", "#:", "#|", "#~"), the flags comment "#," (an entry flagged fuzzy is
// read but marked, and the catalogue leaves it out), msgctxt, msgid, msgid_plural, msgstr and
// msgstr[N], strings continued on the following lines, and the C escapes in strings.
//
// A damaged entry (an unknown keyword, an unterminated string, a bad escape, a msgstr missing or
// out of order) is dropped with one warning naming the file and line, and reading goes on at the
// next entry; nothing in a file can make the reader fail as a whole.

#include <string>
#include <string_view>
#include <vector>

namespace engine::i18n {

struct PoEntry {
    std::string context;  // msgctxt, "" when none
    bool hasContext = false;
    std::string id;
    std::string idPlural;  // empty for a text without plural forms
    bool hasPlural = false;
    std::vector<std::string> forms;  // msgstr, or msgstr[0], msgstr[1], ...
    bool fuzzy = false;
    int line = 0;  // where the entry's msgid stands
};

struct PoFile {
    std::string header;  // the msgstr of the entry with the empty msgid
    std::vector<PoEntry> entries;  // every readable entry but the header
    std::vector<std::string> warnings;  // "name:line: why", one per damaged entry
};

PoFile ParsePo(std::string_view text, std::string_view name);

// A field of a header ("Plural-Forms", "X-Language-Name"), its value trimmed, or "" when absent.
std::string HeaderField(std::string_view header, std::string_view field);

}  // namespace engine::i18n
