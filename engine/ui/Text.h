#pragma once
// A text label: UTF-8 (Cyrillic included), size, colour, alignment, wrapping, and the rich
// text colour tags "<color=red>...</color>" / "<color=#RRGGBB>...</color>" (also <b>...</b>,
// which draws bold). Measuring text needs the font, which the renderer installs; headless
// runs use an estimate of the same shape.
//
// Each label has its face: the clear sans of figures, buttons and body text (the default), or
// the book face of titles and names (kBookFace). A glyph the face lacks is drawn from the next
// face of the fallback chain (book, then sans). With tabularDigits the digits stand on one
// fixed advance, so an animated counter does not dance.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RelabelText.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// One run of text with its own colour, from parsing the rich-text tags.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    std::string face;      // "" is the sans face
    bool tabular = false;  // digits on a fixed advance
};

// One laid-out line: its runs, its width and where it starts, in the text rect's local space
// (units from the rect's unscaled top-left; the renderer maps them with LocalToWorld).
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    Vec2 position;
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    LabelText text;  // a std::string that keeps how the catalogue made it
    int fontSize = 40;            // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;             // wrap at the rect's width; otherwise overflow
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;
    // The face ("" or kSansFace: the clear sans; kBookFace: the book face of titles).
    std::string font;
    bool tabularDigits = false;
    // What text that does not fit its rect does: runs over it (Overflow), loses the lines
    // below the rect (Clip), loses them and ends the last line kept with "…" (Ellipsis), or
    // is set smaller, down to minFontSize, until it fits (Shrink; past that it clips).
    enum class Overflow { Overflow = 0, Clip, Ellipsis, Shrink };
    Overflow overflow = Overflow::Overflow;
    int minFontSize = 30;  // the smallest text of the house style
    static constexpr const char* kSansFace = "sans";
    static constexpr const char* kBookFace = "book";
    // An editing caret drawn before code point `caretIndex` of the text (-1: none). It is
    // drawn over the label, never put into it, so centred text stays still as it blinks.
    int caretIndex = -1;

    // Splits the text into coloured runs (the tags removed). Without richText, one run.
    // Unknown or unbalanced tags are kept as plain text.
    std::vector<TextRun> Runs() const;
    static std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool bold);

    // The size of the text laid out at `maxWidth` (or unbounded when <= 0), in canvas units.
    Vec2 PreferredSize(float maxWidth = 0) const;

    // Installed by the renderer: measures one line of plain text at a size (canvas units).
    using Measurer = std::function<float(const std::string& line, int fontSize, bool bold)>;
    // The same, knowing the run's face and whether its digits are tabular.
    using StyledMeasurer = std::function<float(const std::string& line, int fontSize, const TextRun& style)>;
    static void SetMeasurer(Measurer m);
    static void SetMeasurer(StyledMeasurer m);
    static void SetMeasurer(std::nullptr_t) { SetMeasurer(StyledMeasurer{}); }
    static float MeasureLine(const std::string& line, int fontSize, bool bold);
    static float MeasureLine(const std::string& line, int fontSize, const TextRun& style);
    // Word-wraps runs into lines no wider than maxWidth (explicit "\n" always breaks).
    // Lines break where the Unicode line breaking rules (UAX #14) allow, found over the whole
    // text so that runs never change them: after spaces, which the break swallows, after
    // hyphens and slashes, between ideographs; never before closing punctuation or at a
    // no-break space. A word wider than a whole line is cut between code points. maxWidth <= 0
    // breaks only at "\n".
    static std::vector<std::vector<TextRun>> Layout(const std::vector<TextRun>& runs, int fontSize, float maxWidth);
    static float LineWidth(const std::vector<TextRun>& line, int fontSize);

    // The distance between baselines of two lines, in canvas units.
    static constexpr float kLineHeight = 1.2f;
    float LineHeight() const { return static_cast<float>(DrawnFontSize()) * kLineHeight * lineSpacing; }
    // The size the text is set at in its rect: SetSize(), or smaller for Shrink.
    int DrawnFontSize() const;

    // The text laid out in its rect: wrapped at the rect's width (when `wrap`) and aligned
    // by `alignment` in both directions.
    std::vector<TextLine> ArrangeLines() const;
    // Where the caret stands, in the rect's local space (a line high, zero wide); false when
    // the label shows no caret.
    bool CaretRect(Rect& local) const;

    // Bumped whenever a measurer is installed or the text scale changes: sizes measured
    // before no longer hold.
    static uint64_t MeasurerGeneration();

    // The player's text size: every label is set at fontSize times this (1 by default), and
    // the layout that measures the labels follows at the next frame.
    static float TextScale();
    static void SetTextScale(float scale);
    // fontSize at the text scale: the size the label asks room for.
    int SetSize() const;

private:
    // The last PreferredSize answer and what it was measured for: layout groups ask every
    // frame, and shaping the same text again each frame is most of a still frame's cost.
    struct Measured {
        std::string text;
        int fontSize = 0;
        float maxWidth = 0, lineSpacing = 0;
        bool wrap = false, richText = false, bold = false, tabular = false;
        std::string font;
        uint64_t generation = 0;
        Vec2 size;
        bool valid = false;
    };
    mutable Measured measured_;
};

}  // namespace engine::ui
