// The .po reader: the syntax gettext writes, and damaged files that cost only their own entries.

#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/PoFile.h"

namespace {

using engine::i18n::HeaderField;
using engine::i18n::ParsePo;

// Feeds .po text from memory to ParsePo and checks the entries, header and warnings that come
// back. The first case is one well-formed text holding the different kinds of entry, given as a
// raw string so that its escapes reach the parser undecoded. The second puts one broken piece at a
// time between two good entries and expects just those two to remain. Nothing is shared between
// the cases and no file is opened.
TEST(PoFileTest, ReadsEverythingGettextWrites) {
    const auto file = ParsePo(R"po(# A translator's comment
msgid ""
msgstr ""
"Language: ru\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : 2);\n"
"X-Language-Name: Русский\n"

#. An extracted comment
#: ui/menu/Menu.cpp:12 ui/menu/Menu.cpp:40
#, c-format
msgid "Play"
msgstr "Играть"

msgctxt "chest"
msgid "Open"
msgstr "Открыть"

#, fuzzy, c-format
#| msgid "Old text"
msgid "Year {year}"
msgstr "Год {year}"

msgid "{n} boost"
msgid_plural "{n} boosts"
msgstr[0] "{n} усиление"
msgstr[1] "{n} усиления"
msgstr[2] "{n} усилений"

msgid ""
"A long text "
"on two lines"
msgstr "Длинный\ttext \"в кавычках\"\n\\ \x41\101"

#~ msgid "Gone"
#~ msgstr "Ушло"
)po",
                              "menu.po");
    EXPECT_TRUE(file.warnings.empty()) << file.warnings[0];
    EXPECT_EQ(HeaderField(file.header, "Language"), "ru");
    EXPECT_EQ(HeaderField(file.header, "X-Language-Name"), "Русский");
    EXPECT_EQ(HeaderField(file.header, "X-Missing"), "");
    // The header entry with the empty msgid and the obsolete #~ entry are not counted.
    ASSERT_EQ(file.entries.size(), 5u);
    EXPECT_EQ(file.entries[0].id, "Play");
    EXPECT_EQ(file.entries[0].forms, std::vector<std::string>{"Играть"});
    EXPECT_FALSE(file.entries[0].fuzzy);
    EXPECT_TRUE(file.entries[1].hasContext);
    EXPECT_EQ(file.entries[1].context, "chest");
    // A fuzzy entry is still returned, only marked; leaving it out is up to whoever uses the
    // entries.
    EXPECT_TRUE(file.entries[2].fuzzy);
    EXPECT_EQ(file.entries[3].idPlural, "{n} boosts");
    EXPECT_EQ(file.entries[3].forms.size(), 3u);
    // The pieces are joined with nothing between them, so the space comes from the end of "A long
    // text ".
    EXPECT_EQ(file.entries[4].id, "A long text on two lines");
    // \x41 in hex and \101 in octal are both 65, the letter A.
    EXPECT_EQ(file.entries[4].forms[0], "Длинный\ttext \"в кавычках\"\n\\ AA");
}

// Each damaged entry is dropped with a warning naming its line, and its neighbours still read.
TEST(PoFileTest, ADamagedEntryCostsOnlyItself) {
    struct Case {
        const char* why;
        const char* broken;
    };
    // The broken context comes before an entry that is again called "Before". If only the context
    // were dropped, that entry would read as a plain "Before" with the text "x", so the whole
    // entry has to go.
    const Case cases[] = {
        {"unterminated string", "msgid \"Broken\nmsgstr \"x\"\n"},
        {"unknown escape", "msgid \"Broken\"\nmsgstr \"\\q\"\n"},
        {"unknown keyword", "msgid \"Broken\"\nmsgtext \"x\"\n"},
        {"msgstr missing", "msgid \"Broken\"\n"},
        {"plural forms out of order", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"x\"\nmsgstr[0] \"y\"\n"},
        {"plain msgstr on a plural", "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"x\"\n"},
        {"text after the quote", "msgid \"Broken\" junk\nmsgstr \"x\"\n"},
        {"a string of no keyword", "\"stray\"\n"},
        {"context broken before its msgid", "msgctxt \"chest\nmsgid \"Before\"\nmsgstr \"x\"\n"},
        {"not a po file at all", "\x01\x02 binary \xff\xfe garbage"},
    };
    for (const Case& c : cases) {
        // No blank line follows the broken piece, so the next msgid alone must be enough for the
        // reader to start afresh.
        const std::string text = std::string("msgid \"Before\"\nmsgstr \"До\"\n\n") + c.broken + "\nmsgid \"After\"\nmsgstr \"После\"\n";
        const auto file = ParsePo(text, "menu.po");
        EXPECT_FALSE(file.warnings.empty()) << c.why;
        // EXPECT_FALSE does not end the case, so the index below needs its own guard.
        if (!file.warnings.empty()) {
            // rfind from position 0 can match only at the start, so this asks whether the warning
            // begins with the file name.
            EXPECT_EQ(file.warnings[0].rfind("menu.po:", 0), 0u) << file.warnings[0];
        }
        // ASSERT, because front() and back() below need entries to exist.
        ASSERT_EQ(file.entries.size(), 2u) << c.why;
        EXPECT_EQ(file.entries.front().forms[0], "До") << c.why;
        EXPECT_EQ(file.entries.back().id, "After") << c.why;
        EXPECT_EQ(file.entries.back().forms[0], "После") << c.why;
    }
    // A file cut off inside a string loses its last entry only.
    const auto cut = ParsePo("msgid \"Play\"\nmsgstr \"Играть\"\n\nmsgid \"Quit\"\nmsgstr \"Вы", "menu.po");
    EXPECT_EQ(cut.entries.size(), 1u);
    EXPECT_EQ(cut.warnings.size(), 1u);
    EXPECT_TRUE(ParsePo("", "empty.po").entries.empty());
}

}  // namespace
