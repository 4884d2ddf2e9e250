/*
 * Checks how tagged text becomes styled runs, how those runs break into lines, what size a text
 * asks for and where its lines land in a rect. Parsing and layout are static calls that need no
 * canvas, so their tests feed the runs of ParseRichText straight into Layout. The arranging tests
 * put a label on the fixture's canvas, because the result depends on its rect. The width measurer
 * is static and shared by all these tests: one that installs its own sets it back to null, which
 * brings back the headless estimate.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

struct RunWant {
    std::string text;
    Color color;
    bool bold = false;
};

struct ParseCase {
    const char* what;
    std::string source;
    // In reading order. Neighbouring text of one style is expected as a single run, and an empty
    // source gives no runs.
    std::vector<RunWant> want;
};

// Passed to the parser as the colour outside tags; the line-breaking test also uses it to tell
// tagged runs from untagged ones.
const Color kBase = Color::White();
const Color kRed{1, 0, 0, 1};

TEST(RichTextTest, ParsesColourAndBoldTagsAndKeepsTheRestAsText) {
    // A tag counts only when it pairs up properly; otherwise its characters stay as text in the
    // surrounding style. In the crossed case </b> arrives while the colour is the innermost open
    // tag, so it becomes red text; </color> then closes the colour, and <b>, left without a
    // partner, is text too.
    const ParseCase cases[] = {
        {"plain", "Gold: 5", {{"Gold: 5", kBase}}},
        {"one colour", "a<color=red>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        {"nested colour in bold", "<b>x<color=#00FF00>y</color>z</b>",
         {{"x", kBase, true}, {"y", {0, 1, 0, 1}, true}, {"z", kBase, true}}},
        {"hex with alpha", "<color=#FF000080>half</color>", {{"half", Color::FromBytes(255, 0, 0, 128)}}},
        {"quoted, upper case", "<COLOR=\"red\">r</COLOR>", {{"r", kRed}}},
        {"never closed", "<color=red>open", {{"<color=red>open", kBase}}},
        {"closed without opening", "shut</color>", {{"shut</color>", kBase}}},
        {"crossed tags", "<b><color=red>x</b></color>", {{"<b>", kBase}, {"x</b>", kRed}}},
        {"unknown tag", "<i>x</i>", {{"<i>x</i>", kBase}}},
        {"unknown colour", "<color=teal>x</color>", {{"<color=teal>x</color>", kBase}}},
        {"less-than sign", "1 < 2 <b>", {{"1 < 2 <b>", kBase}}},
        {"Cyrillic", "<color=yellow>Недостаточно</color> ресурсов!",
         {{"Недостаточно", {1, 1, 0, 1}}, {" ресурсов!", kBase}}},
        {"empty", "", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto runs = Text::ParseRichText(c.source, kBase, false);
        // Stops here on a mismatch, since the loop below indexes the wanted runs by the parsed
        // count.
        ASSERT_EQ(runs.size(), c.want.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.want[i].text);
            EXPECT_EQ(runs[i].color, c.want[i].color);
            EXPECT_EQ(runs[i].bold, c.want[i].bold);
        }
    }
}

// Lays the source out and joins the runs of each line, dropping their styles. Widths come from
// whichever measurer is installed, so a caller must set that first.
std::vector<std::string> Lines(const std::string& source, float maxWidth, int fontSize = 20) {
    std::vector<std::string> out;
    for (const auto& line : Text::Layout(Text::ParseRichText(source, kBase, false), fontSize, maxWidth)) {
        std::string s;
        for (const auto& run : line) s += run.text;
        out.push_back(s);
    }
    return out;
}

using Strings = std::vector<std::string>;

// The headless measurer takes each code point as 0.55 of the font size: 11 units at size 20,
// so a width of 110 holds ten of them.
TEST(TextLayoutTest, WrapsAtSpacesCountingCodePoints) {
    // Clears any measurer left installed, as the numbers below hold only for the estimate.
    Text::SetMeasurer(nullptr);
    EXPECT_FLOAT_EQ(Text::MeasureLine("Жук", 20, false), 33);
    // "hello world" is 11 code points, 121 units, so even the first two words cannot share a line.
    EXPECT_EQ(Lines("hello world again", 110), (Strings{"hello", "world", "again"}));
    EXPECT_EQ(Lines("привет мир", 110), (Strings{"привет мир"}));  // 10 code points, 19 bytes
    EXPECT_EQ(Lines("привет мир!", 110), (Strings{"привет", "мир!"}));
    // With no space to break at, the word is cut after the ten code points that fit.
    EXPECT_EQ(Lines("abcdefghijklmnop", 110), (Strings{"abcdefghij", "klmnop"}));
    EXPECT_EQ(Lines("one\n\ntwo", 110), (Strings{"one", "", "two"}));
    EXPECT_EQ(Lines("no wrapping at all here", 0), (Strings{"no wrapping at all here"}));
    // A word made of differently coloured runs moves to the next line as one word.
    EXPECT_EQ(Lines("Food: <color=red>12</color>gold", 110), (Strings{"Food:", "12gold"}));
}

// Where lines break, with every code point 10 units wide: runs in a colour other than the
// base are shown in [brackets], so a case also tells that the runs kept their styles.
TEST(TextLayoutTest, BreaksLinesWhereTheUnicodeRulesAllow) {
    // Counting code points rather than bytes keeps Cyrillic and ideographs at 10 units each, so a
    // width of 100 holds ten characters in any script.
    Text::SetMeasurer([](const std::string& line, int, const TextRun&) {
        return 10.0f * static_cast<float>(utf8::CodePointCount(line));
    });
    struct Case {
        const char* what;
        std::string source;
        float width;
        Strings want;
    };
    // A forbidden break can move an earlier word down. "Go now" fills 60 units exactly, but
    // breaking after it would start a line with "!", so the break falls before "now" and gives
    // "now !".
    const Case cases[] = {
        {"English at spaces, which the break swallows", "the quick   brown fox", 100, {"the quick", "brown fox"}},
        {"a Russian word longer than the line is cut", "Это достопримечательность", 100,
         {"Это", "достоприме", "чательност", "ь"}},
        {"after a hyphen", "go north-east now", 100, {"go north-", "east now"}},
        {"a cut word still breaks after its hyphen", "aaaaaaaa-bbbbbbbbbbbb", 100, {"aaaaaaaa-", "bbbbbbbbbb", "bb"}},
        {"after a slash", "either/or choices", 80, {"either/", "or", "choices"}},
        {"between ideographs", "ab 王国很大", 50, {"ab 王国", "很大"}},
        {"never before an ideographic full stop", "王国很大。", 40, {"王国很", "大。"}},
        {"never at a no-break space", "pay 10\u00A0% now", 60, {"pay", "10\u00A0%", "now"}},
        {"never at a narrow no-break space", "10\u202F000 gold", 80, {"10\u202F000", "gold"}},
        {"never before closing punctuation, even after a space", "Go now !", 60, {"Go", "now !"}},
        {"never before a closing bracket", "call (them)", 100, {"call", "(them)"}},
        {"a newline always breaks; spaces before it go, after it stay", "one  \n\n  two", 100, {"one", "", "  two"}},
        {"inside a coloured run", "Hold <color=red>north-east</color> passes", 80,
         {"Hold", "[north-]", "[east]", "passes"}},
        {"a closing bracket in its own run stays with its word", "call (them<color=red>)</color>", 100,
         {"call", "(them[)]"}},
        {"a no-break space opening a run", "pay 10<color=red>\u00A0%</color>", 60, {"pay", "10[\u00A0%]"}},
        {"no width: only newlines", "go north-east\nnow", 0, {"go north-east", "now"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings got;
        for (const auto& line : Text::Layout(Text::ParseRichText(c.source, kBase, false), 20, c.width)) {
            std::string s;
            // Only the colour is compared, so a bold run in the base colour would show no
            // brackets.
            for (const auto& run : line) s += run.color == kBase ? run.text : "[" + run.text + "]";
            got.push_back(s);
        }
        EXPECT_EQ(got, c.want);
    }
    Text::SetMeasurer(nullptr);
}

TEST(TextLayoutTest, UsesTheInstalledMeasurerAndReportsThePreferredSize) {
    // Bold doubles the width, which shows that each run is measured in its own style. Plain "aa
    // bb" is 50 units and just fits; with "aa" bold it is 40 + 30 = 70, so "bb" moves down.
    Text::SetMeasurer([](const std::string& line, int, bool bold) { return static_cast<float>(line.size()) * (bold ? 20.0f : 10.0f); });
    EXPECT_EQ(Lines("aa bb cc", 50), (Strings{"aa bb", "cc"}));
    EXPECT_EQ(Lines("<b>aa</b> bb cc", 50), (Strings{"aa", "bb cc"}));
    // The sizes below are worked out at 11 units per code point, so the estimate must be back
    // first.
    Text::SetMeasurer(nullptr);

    Text t;
    t.text = "hello world again";
    t.fontSize = 20;
    // Wrapped at 110 the text takes three lines of five letters, so the width asked for is the
    // widest line, 55, not the 110 offered. Without a width it stays on one line of 17 code
    // points.
    const Vec2 size = t.PreferredSize(110);
    EXPECT_FLOAT_EQ(size.x, 55);
    EXPECT_FLOAT_EQ(size.y, 3 * t.LineHeight());
    EXPECT_FLOAT_EQ(t.PreferredSize().x, 17 * 11);
}

// The size is remembered between frames, but never past a change that moves it.
TEST(TextLayoutTest, ThePreferredSizeFollowsEveryChangeThatMovesIt) {
    Text t;
    t.text = "abcd";
    t.fontSize = 10;
    // Taken as the yardstick: twice the letters give twice the width, and twice the font size
    // doubles that again.
    const float four = t.PreferredSize().x;
    t.text = "abcdefgh";
    EXPECT_FLOAT_EQ(t.PreferredSize().x, 2 * four);
    t.fontSize = 20;
    EXPECT_FLOAT_EQ(t.PreferredSize().x, 4 * four);
    t.bold = true;
    Text::SetMeasurer([](const std::string& line, int, bool bold) { return static_cast<float>(line.size()) * (bold ? 3.0f : 1.0f); });
    // Eight bytes at 3 units each. A remembered width would still be 88, and losing the bold flag
    // would give 8.
    EXPECT_FLOAT_EQ(t.PreferredSize().x, 24) << "a new measurer measures again";
    Text::SetMeasurer(nullptr);
}

using TextArrangeTest = UiTest;

TEST_F(TextArrangeTest, AlignsLinesInsideTheRect) {
    auto* label = Box(canvasObject, "label", 0, 0, 110, 200)->AddComponent<Text>();
    label->fontSize = 20;
    label->text = "hello world";
    label->alignment = TextAnchor::LowerRight;
    // "hello world" needs 121 units and the rect has 110, so it wraps. Each 55-unit line then
    // starts at 110 - 55 = 55, and the bottom of the last line meets the rect's bottom at 200.
    const auto lines = label->ArrangeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 55);
    EXPECT_FLOAT_EQ(lines[0].position.x, 55);
    EXPECT_FLOAT_EQ(lines[1].position.y + label->LineHeight(), 200);
}

TEST_F(TextArrangeTest, TextThatDoesNotFitClipsEndsInAnEllipsisOrShrinks) {
    // At the headless estimate a code point is 0.55 of the size wide: 22 units at 40.
    auto label = [&](Text::Overflow mode) {
        // Ten code points fit across 220 units, and two lines take 96 of the 100 units of height,
        // so nothing overflows until a case below changes the rect.
        auto* t = Box(canvasObject, "Label", 0, 0, 220, 100)->AddComponent<Text>();
        t->fontSize = 40;
        t->text = "gold wood iron food";  // 19 code points: two lines of 48 units at 40
        t->overflow = mode;
        return t;
    };
    auto joined = [](const std::vector<TextLine>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            std::string s;
            for (const auto& r : l.runs) s += r.text;
            out.push_back(s);
        }
        return out;
    };
    EXPECT_EQ(joined(label(Text::Overflow::Overflow)->ArrangeLines()), (Strings{"gold wood", "iron food"}));
    Text* clip = label(Text::Overflow::Clip);
    RectTransform::Of(clip->gameObject())->sizeDelta.y = 60;  // one line
    EXPECT_EQ(joined(clip->ArrangeLines()), (Strings{"gold wood"}));
    Text* dots = label(Text::Overflow::Ellipsis);
    RectTransform::Of(dots->gameObject())->sizeDelta.y = 60;
    const auto cut = dots->ArrangeLines();
    // The ellipsis is one code point in three bytes. With the nine of "gold wood" it makes ten,
    // exactly 220 units, so no letter has to go.
    EXPECT_EQ(joined(cut), (Strings{"gold wood\xE2\x80\xA6"}));
    EXPECT_LE(cut[0].width, 220 + 1e-3f);
    Text* shrink = label(Text::Overflow::Shrink);
    RectTransform::Of(shrink->gameObject())->sizeDelta = {380, 50};
    // At 36 the line is 19 * 19.8 = 376.2 units wide; at 37 it would be 386.65. Wrapping at a
    // larger size does not help, as two lines are too high for 50 units.
    EXPECT_EQ(shrink->DrawnFontSize(), 36);  // the largest size at which 19 code points fit 380
    RectTransform::Of(shrink->gameObject())->sizeDelta = {100, 50};
    EXPECT_EQ(shrink->DrawnFontSize(), 30);  // never below the smallest size
    RectTransform::Of(shrink->gameObject())->sizeDelta = {380, 50};
    // One line shows that the arranging uses the shrunken size: at 40 the text would be 418 units
    // wide and wrap.
    EXPECT_EQ(shrink->ArrangeLines().size(), 1u);
    EXPECT_FLOAT_EQ(shrink->PreferredSize().y, 48);  // it still asks for its own size
}

}  // namespace
}  // namespace engine::ui::testing
