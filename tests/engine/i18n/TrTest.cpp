// Tr's placeholders, plural forms through the catalogue, the pseudo-language, and Format's
// numbers, clock times and prices.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Pseudo.h"
#include "engine/i18n/Tr.h"

namespace {

using namespace engine::i18n;

// Checks the way from a text in the code to the text on screen: Tr and TrN look it up in the
// catalogue in use, pick a plural form and fill in the arguments as Fill does. PseudoText and the
// Format functions are also called directly with fixed values. The catalogue in use is shared, and
// the decimal separator comes with it, so a case that switches it affects later calls until
// TearDown resets it.
class TrTest : public ::testing::Test {
protected:
    void TearDown() override { engine::StaticReset::All(); }
    // Puts a small Russian catalogue in use, parsed from memory so that no fixture file is needed.
    // Its plural entry has the three forms its header promises, and its "Year" entry swaps the
    // placeholders.
    static void UseRussianStub() {
        std::vector<std::string> warnings;
        Catalogue::Use(Catalogue::Read("ru", {{"core.po", R"po(msgid ""
msgstr ""
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "{n} boost"
msgid_plural "{n} boosts"
msgstr[0] "{n} усиление"
msgstr[1] "{n} усиления"
msgstr[2] "{n} усилений"

msgid "Year {year}/{limit}"
msgstr "{limit}: год {year}"
)po"}},
                                       &warnings));
        // ASSERT returns from this helper only, not from the test that called it. The index is
        // evaluated only on failure, when there is a warning to show.
        ASSERT_TRUE(warnings.empty()) << warnings[0];
    }
};

TEST_F(TrTest, FillPutsNamedArgumentsAndKeepsWhatItCannotFill) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // Doubled braces are taken in pairs from the left: "{{{year}}}" is "{{", then {year}, then
    // "}}", which gives "{3}". A name without an argument, or a brace that opens no placeholder,
    // stays as it is.
    const Case cases[] = {
        {"Year {year}/{limit}", "Year 3/10"},
        {"{limit} then {year} then {year}", "10 then 3 then 3"},
        {"{{year}} is written {{ and }}", "{year} is written { and }"},
        {"{{{year}}}", "{3}"},
        {"Missing {who} shows", "Missing {who} shows"},
        {"An open { brace and a } close", "An open { brace and a } close"},
        {"{}", "{}"},
        {"Ends open {year", "Ends open {year"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.text, {{"year", 3}, {"limit", 10}}), c.filled) << c.text;
    // A value is never read for placeholders, so a player's name with braces shows as typed.
    EXPECT_EQ(Fill("Hello {name}", {{"name", "{{x}} {name}"}}), "Hello {{x}} {name}");
    EXPECT_EQ(Tr("Year {year}/{limit}", {{"year", -4}, {"limit", 1000000LL}}), "Year -4/1000000");
    // The caller's 99 for "n" loses to the count, so the number shown always agrees with the form
    // that was picked.
    EXPECT_EQ(TrN("{n} boost", "{n} boosts", 2, {{"n", 99}}), "2 boosts") << "the count is {n}";
    // Filling the result a second time would turn "{n} 1 boost" into "1 1 boost".
    EXPECT_EQ(TrN("{{n}} {n} boost", "{{n}} {n} boosts", 1), "{n} 1 boost") << "braces unescaped once";
}

TEST_F(TrTest, PluralFormsInEnglishAndRussian) {
    struct Case {
        long long n;
        const char* en;
        const char* ru;
    };
    const Case cases[] = {
        {0, "0 boosts", "0 усилений"},     {1, "1 boost", "1 усиление"},       {2, "2 boosts", "2 усиления"},
        {4, "4 boosts", "4 усиления"},     {5, "5 boosts", "5 усилений"},      {11, "11 boosts", "11 усилений"},
        {12, "12 boosts", "12 усилений"},  {21, "21 boosts", "21 усиление"},   {22, "22 boosts", "22 усиления"},
        {25, "25 boosts", "25 усилений"},  {101, "101 boosts", "101 усиление"}, {111, "111 boosts", "111 усилений"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrN("{n} boost", "{n} boosts", c.n), c.en) << c.n;
    UseRussianStub();
    for (const Case& c : cases) EXPECT_EQ(TrN("{n} boost", "{n} boosts", c.n), c.ru) << c.n;
    EXPECT_EQ(Tr("Year {year}/{limit}", {{"year", 3}, {"limit", 10}}), "10: год 3") << "a translator reorders";
    // The English fallback also takes the English rule, so 5 gives the plural.
    EXPECT_EQ(TrN("{n} chest", "{n} chests", 5), "5 chests") << "a text the catalogue lacks shows in English";
    Catalogue::UseEnglish();
    EXPECT_EQ(TrN("{n} boost", "{n} boosts", 5), "5 boosts");
}

TEST_F(TrTest, ThePseudoLanguageAccentsStretchesAndBracketsButKeepsPlaceholdersAndTags) {
    // Four letters grow by 40 %, which is 1.6, and only the whole one is added: "a" comes out
    // twice. The empty text below does not even get brackets.
    EXPECT_EQ(PseudoText("Play"), "[Þľááý]");
    EXPECT_EQ(PseudoText(""), "");
    const std::string text = "Collect {gold} <color=#FFD700>gold</color> in {{year}}\nnow";
    const std::string pseudo = PseudoText(text);
    for (const char* kept : {"{gold}", "<color=#FFD700>", "</color>", "{{", "}}", "\n"})
        EXPECT_NE(pseudo.find(kept), std::string::npos) << kept << " in " << pseudo;
    // 40 % longer in letters: ten letters come out as fourteen.
    const std::string ten = PseudoText("abcdefghij");
    size_t letters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts characters
    // and not bytes. The 2 added in the check is for the brackets.
    for (unsigned char c : ten) letters += (c & 0xC0) != 0x80;
    EXPECT_EQ(letters, 14u + 2u) << ten;
    Catalogue::Use(Catalogue::Pseudo());
    // The placeholder passes through untouched and is filled afterwards, so the value 3 is neither
    // accented nor stretched.
    EXPECT_EQ(Tr("Year {year}", {{"year", 3}}), "[Ýéááŕ 3]");
    EXPECT_EQ(TrN("{n} boost", "{n} boosts", 1), "[1 ƀóóóšťť]");
    EXPECT_EQ(TrN("{n} boost", "{n} boosts", 2), "[2 ƀóóóšťťš]");
}

TEST_F(TrTest, FormatReadsNumbersTimesAndPrices) {
    EXPECT_EQ(Number(12000LL), "12000");
    EXPECT_EQ(Number(-40LL), "-40");
    EXPECT_EQ(Number(0.5, 2), "0.5");
    // The second argument is the most decimals shown; zeros at the end are dropped, and the point
    // with them.
    EXPECT_EQ(Number(2.0, 2), "2");
    // Rounds to a negative zero, which must not show its minus sign.
    EXPECT_EQ(Number(-0.001, 2), "0");
    EXPECT_EQ(Number(std::numeric_limits<double>::quiet_NaN(), 2), "0");
    EXPECT_EQ(Percent(0.25), "25%");
    EXPECT_EQ(Percent(0.125, 1), "12.5%");
    EXPECT_EQ(Clock(900), "00:15:00");
    // The fraction of a second is dropped, not rounded: 3661 is one hour, one minute and one
    // second.
    EXPECT_EQ(Clock(3661.9), "01:01:01");
    // The clock wraps after 24 hours, so 25 hours read as 1.
    EXPECT_EQ(Clock(25 * 3600), "01:00:00");
    EXPECT_EQ(Clock(-5), "00:00:00");
    EXPECT_EQ(Clock(std::nan("")), "00:00:00");
    EXPECT_EQ(Date(2027, 1, 3), "03.01.2027");
    EXPECT_EQ(Price(0.99), "0.99");
    EXPECT_EQ(Price(4.5), "4.5");
    EXPECT_EQ(Price(2), "2");
    // 0.125 is exact in binary, so this is a true tie; rounding half up would give 0.13.
    EXPECT_EQ(Price(0.125), "0.12") << "ties to even";
}

// The decimal separator is the language's (core.po's X-Decimal-Separator); whole numbers, clock
// times and a language without the field keep theirs.
TEST_F(TrTest, NumbersTakeTheDecimalSeparatorOfTheLanguage) {
    // Loads a catalogue that is nothing but a header with one field. The file name is a parameter
    // because it decides whether the field counts.
    const auto use = [](const std::string& file, const std::string& field, std::vector<std::string>& warnings) {
        Catalogue::Use(Catalogue::Read("ru", {{file, "msgid \"\"\nmsgstr \"\"\n\"" + field + "\\n\"\n"}}, &warnings));
    };
    std::vector<std::string> warnings;
    use("core.po", "X-Decimal-Separator: ,", warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Catalogue::decimalSeparator(), ",");
    EXPECT_EQ(Number(0.5, 2), "0,5");
    EXPECT_EQ(Number(-2.25, 2), "-2,25");
    // Nothing is left after the separator, so it is dropped like the point in English.
    EXPECT_EQ(Number(2.0, 2), "2");
    EXPECT_EQ(Percent(0.125, 1), "12,5%");
    EXPECT_EQ(Price(0.99), "0,99");
    EXPECT_EQ(Number(12000LL), "12000");
    EXPECT_EQ(Clock(900), "00:15:00");

    // Only core.po's header counts; a field that is no separator is warned of and the point kept.
    use("menu.po", "X-Decimal-Separator: ,", warnings);
    // The load from menu.po replaced the earlier catalogue, so the comma set by core.po is gone
    // too.
    EXPECT_EQ(Number(0.5, 2), "0.5");
    use("core.po", "X-Decimal-Separator: 1.5", warnings);
    EXPECT_EQ(Number(0.5, 2), "0.5");
    // The one warning is for the value "1.5".
    EXPECT_EQ(warnings.size(), 1u);

    Catalogue::UseEnglish();
    EXPECT_EQ(Number(0.5, 2), "0.5");
}

}  // namespace
