// Measuring and word-wrapping labels, at the break opportunities of the Unicode line breaking
// rules (LineBreaks.h). The renderer installs a measurer backed by the real font; without one
// (tests, the headless simulation) every code point is taken as 0.55 of the font size wide,
// close to DejaVu Sans on average for Latin and Cyrillic alike.

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
constexpr float kEstimateWidth = 0.55f;
constexpr float kFitSlack = 0.01f;  // rounding of the measurer never pushes a word to the next line

Text::StyledMeasurer& Installed() {
    static Text::StyledMeasurer m;
    return m;
}

// A piece of a line in one style; words may span several (a coloured word with a plain comma).
struct Piece {
    std::string text;
    const TextRun* style;
};

// Fills lines from the text's code points, each told whether a line may break after it.
// Between two break opportunities lies a word: everything up to the break but the spaces
// just before it, which stay pending and go onto the line only ahead of the next word that
// fits after them, so a break swallows them.
class LineBreaker {
public:
    LineBreaker(int fontSize, float maxWidth) : fontSize_(fontSize), maxWidth_(maxWidth) {}

    void Char(std::string_view cp, const TextRun& style, bool breakAfter) {
        if (cp == "\n") {
            FlushWord();
            spaces_.clear();
            spacesWidth_ = 0;
            trailing_.clear();
            trailingWidth_ = 0;
            EndLine();
            return;
        }
        if (cp == " ") {
            Append(trailing_, cp, style);
            trailingWidth_ += SpaceWidth(style);
        } else {
            // Spaces with no break after them ("a !") belong to the word.
            for (const Piece& p : trailing_) Append(word_, p.text, *p.style);
            trailing_.clear();
            trailingWidth_ = 0;
            Append(word_, cp, style);
        }
        if (breakAfter) EndWord();
    }

    std::vector<std::vector<TextRun>> Finish() {
        FlushWord();
        EndLine();
        return std::move(lines_);
    }

private:
    static void Append(std::vector<Piece>& pieces, std::string_view s, const TextRun& style) {
        if (pieces.empty() || pieces.back().style != &style) pieces.push_back({{}, &style});
        pieces.back().text.append(s);
    }

    // Without a width to wrap at nothing needs measuring: the lines end only at "\n".
    float Measure(const std::string& s, const TextRun& style) const {
        return maxWidth_ > 0 ? Text::MeasureLine(s, fontSize_, style) : 0;
    }

    // A space is as wide as every other space of its run: measured once a run, not once a
    // space, since shaping it is the dearest part of laying out a paragraph.
    float SpaceWidth(const TextRun& style) {
        if (spaceStyle_ != &style) {
            spaceStyle_ = &style;
            spaceWidth_ = Measure(" ", style);
        }
        return spaceWidth_;
    }

    float Width(const std::vector<Piece>& pieces) const {
        float w = 0;
        for (const Piece& p : pieces) w += Measure(p.text, *p.style);
        return w;
    }

    void Put(const std::vector<Piece>& pieces, float width) {
        for (const Piece& p : pieces) {
            if (!line_.empty() && line_.back().color == p.style->color && line_.back().bold == p.style->bold)
                line_.back().text += p.text;
            else
                line_.push_back({p.text, p.style->color, p.style->bold, p.style->face, p.style->tabular});
        }
        lineWidth_ += width;
    }

    void EndLine() {
        lines_.push_back(std::move(line_));
        line_.clear();
        lineWidth_ = 0;
    }

    bool Fits(float width) const { return maxWidth_ <= 0 || lineWidth_ + width <= maxWidth_ + kFitSlack; }

    // A break opportunity: the word so far is placed, and the spaces before the break wait
    // for the next one.
    void EndWord() {
        FlushWord();
        for (const Piece& p : trailing_) Append(spaces_, p.text, *p.style);
        spacesWidth_ += trailingWidth_;
        trailing_.clear();
        trailingWidth_ = 0;
    }

    void FlushWord() {
        if (word_.empty()) return;
        const float wordWidth = Width(word_);
        if (Fits(spacesWidth_ + wordWidth)) {
            Put(spaces_, spacesWidth_);
            Put(word_, wordWidth);
        } else if (!line_.empty()) {
            EndLine();  // the spaces before the word go with the break
            PutLong(wordWidth);
        } else {
            Put(spaces_, spacesWidth_);
            PutLong(wordWidth);
        }
        spaces_.clear();
        spacesWidth_ = 0;
        word_.clear();
    }

    // Places a word at the start of a line, cutting it between code points when it is wider
    // than the line.
    void PutLong(float wordWidth) {
        if (Fits(wordWidth)) {
            Put(word_, wordWidth);
            return;
        }
        for (const Piece& p : word_) {
            for (std::string_view cp : utf8::CodePoints(p.text)) {
                const float w = Measure(std::string(cp), *p.style);
                if (!line_.empty() && !Fits(w)) EndLine();
                Put({{std::string(cp), p.style}}, w);
            }
        }
    }

int fontSize_;
    float maxWidth_;
    std::vector<std::vector<TextRun>> lines_;
    std::vector<TextRun> line_;
    float lineWidth_ = 0;
    std::vector<Piece> word_, spaces_, trailing_;
    float spacesWidth_ = 0, trailingWidth_ = 0;
    const TextRun* spaceStyle_ = nullptr;
    float spaceWidth_ = 0;
};
}  // namespace

namespace {
uint64_t& Generation() {
    static uint64_t generation = 1;
    return generation;
}
}  // namespace

uint64_t Text::MeasurerGeneration() { return Generation(); }

namespace {
float& Scale() {
    static float scale = 1.0f;
    return scale;
}
// The player's text size is the game's to set again after a relaunch.
const StaticReset resetScale("TextScale", [] { Text::SetTextScale(1.0f); });
}  // namespace

float Text::TextScale() { return Scale(); }

void Text::SetTextScale(float scale) {
    if (!(scale > 0) || scale == Scale()) return;
    Scale() = scale;
    ++Generation();  // every label asks for its room again
}

int Text::SetSize() const { return static_cast<int>(std::lround(static_cast<float>(fontSize) * Scale())); }

void Text::SetMeasurer(Measurer m) {
    ++Generation();
    if (!m) {
        Installed() = nullptr;
        return;
    }
    Installed() = [m = std::move(m)](const std::string& line, int fontSize, const TextRun& style) {
        return m(line, fontSize, style.bold);
    };
}

void Text::SetMeasurer(StyledMeasurer m) {
    ++Generation();
    Installed() = std::move(m);
}

float Text::MeasureLine(const std::string& line, int fontSize, bool bold) {
    TextRun style;
    style.bold = bold;
    return MeasureLine(line, fontSize, style);
}

float Text::MeasureLine(const std::string& line, int fontSize, const TextRun& style) {
    if (line.empty()) return 0;
    if (const StyledMeasurer& m = Installed()) return m(line, fontSize, style);
    return kEstimateWidth * static_cast<float>(fontSize) * static_cast<float>(utf8::CodePointCount(line));
}

float Text::LineWidth(const std::vector<TextRun>& line, int fontSize) {
    float w = 0;
    for (const TextRun& r : line) w += MeasureLine(r.text, fontSize, r);
    return w;
}

std::vector<std::vector<TextRun>> Text::Layout(const std::vector<TextRun>& runs, int fontSize, float maxWidth) {
    LineBreaker breaker(fontSize, maxWidth);
    if (maxWidth <= 0) {
        for (const TextRun& run : runs)
            for (std::string_view cp : utf8::CodePoints(run.text)) breaker.Char(cp, run, false);
        return breaker.Finish();
    }
    // The break opportunities of the whole text at once: whether a line may break between two
    // code points depends on both, and they may stand in different runs.
    std::string whole;
    for (const TextRun& run : runs) whole += run.text;
    const std::vector<char> breaks = LineBreaks(whole);
    size_t at = 0;
    for (const TextRun& run : runs) {
        for (std::string_view cp : utf8::CodePoints(run.text)) {
            at += cp.size();
            breaker.Char(cp, run, breaks[at - 1] != 0);
        }
    }
    return breaker.Finish();
}

}  // namespace engine::ui
