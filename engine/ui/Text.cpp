/*
 * Turns a label's text and settings into measured, positioned lines, leaving tag parsing, wrapping
 * and glyph widths to other Text methods. Runs feeds both paths: PreferredSize measures the text
 * for layout, while ArrangeLines picks a size through DrawnFontSize, wraps, cuts and aligns in the
 * label's rect. CaretRect walks the lines ArrangeLines returns to place the editing caret. Results
 * are computed on each call, except for the last PreferredSize answer, which is kept in measured_.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::vector<TextRun> Text::Runs() const {
    if (text.empty()) return {};
    std::vector<TextRun> runs = richText ? ParseRichText(text, color, bold) : std::vector<TextRun>{{text, color, bold}};
    for (TextRun& r : runs) {
        // Both spellings of the sans face become the empty string, so a run has one form of it to
        // compare.
        r.face = font == kSansFace ? std::string() : font;
        r.tabular = tabularDigits;
    }
    return runs;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    // A width of 0 makes Layout break only at newlines. Without wrap the caller's maxWidth drops
    // out of the key, so calls with different widths share one kept answer.
    const float width0 = wrap ? maxWidth : 0;
    Measured& m = measured_;
    // The text scale is covered by the generation, which SetTextScale bumps; fontSize alone would
    // miss that change. A new setting that affects the size must join both this test and the
    // assignment below.
    if (m.valid && m.text == text && m.fontSize == fontSize && m.maxWidth == width0 && m.lineSpacing == lineSpacing &&
        m.wrap == wrap && m.richText == richText && m.bold == bold && m.tabular == tabularDigits && m.font == font &&
        m.generation == MeasurerGeneration())
        return m.size;
    Vec2 size{0, 0};
    const std::vector<TextRun> runs = Runs();
    if (!runs.empty()) {
        const int set = SetSize();
        const auto lines = Layout(runs, set, width0);
        float width = 0;
        for (const auto& line : lines) width = std::max(width, LineWidth(line, set));
        // What the text asks for at its own size (a shrunk label still asks for the full size).
        size = {width, static_cast<float>(set) * kLineHeight * lineSpacing * static_cast<float>(lines.size())};
    }
    m = {text, fontSize, width0, lineSpacing, wrap, richText, bold, tabularDigits, font, MeasurerGeneration(), size, true};
    return size;
}

int Text::DrawnFontSize() const {
    const int set = SetSize();
    if (overflow != Overflow::Shrink) return set;
    const RectTransform* rt = RectTransform::Of(gameObject());
    const std::vector<TextRun> runs = Runs();
    if (!rt || runs.empty()) return set;
    const Rect local = rt->LocalRect();
    // A label set smaller than minFontSize keeps its own size: set 24 with minimum 30 gives a
    // floor of 24. With set 40 and minimum 30, sizes 40 down to 31 are tried, and 30 is returned
    // without a fit test.
    const int floor = std::min(set, std::max(1, minFontSize));
    for (int size = set; size > floor; --size) {
        const auto lines = Layout(runs, size, wrap ? local.width : 0);
        float width = 0;
        for (const auto& line : lines) width = std::max(width, LineWidth(line, size));
        const float height = static_cast<float>(size) * kLineHeight * lineSpacing * static_cast<float>(lines.size());
        if (height <= local.height + 0.01f && width <= local.width + 0.01f) return size;
    }
    return floor;
}

std::vector<TextLine> Text::ArrangeLines() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    const std::vector<TextRun> runs = Runs();
    if (!rt || runs.empty()) return {};
    const Rect local = rt->LocalRect();
    const int size = DrawnFontSize();
    auto lines = Layout(runs, size, wrap ? local.width : 0);
    const float lineHeight = LineHeight();

    if (overflow != Overflow::Overflow && !lines.empty()) {
        // Whole lines that fit the rect's height stay (at least one).
        const size_t fit = std::max<size_t>(1, static_cast<size_t>((local.height + 0.01f) / lineHeight));
        const bool cut = lines.size() > fit;
        if (cut) lines.resize(fit);
        if (overflow == Overflow::Ellipsis && (cut || LineWidth(lines.back(), size) > local.width + 0.01f)) {
            // Drop code points from the end of the last line until it and "…" fit.
            std::vector<TextRun>& last = lines.back();
            // Copied, because the loop below may remove the very run it came from.
            const TextRun style = last.empty() ? runs.back() : last.back();
            static const std::string kEllipsis = "\xE2\x80\xA6";
            // Negative when the rect is narrower than the ellipsis; the loop then empties the line
            // and the ellipsis stands alone.
            const float room = local.width - MeasureLine(kEllipsis, size, style);
            while (!last.empty() && LineWidth(last, size) > room) {
                std::string& t = last.back().text;
                const auto cps = utf8::CodePoints(t);
                // Cutting a run's only code point would leave an empty run, so the run goes and
                // the one before it is trimmed next.
                if (cps.size() <= 1) {
                    last.pop_back();
                    continue;
                }
                // The last code point's byte offset becomes the new length, so a multi-byte
                // character is removed whole.
                t.resize(static_cast<size_t>(cps.back().data() - t.data()));
            }
            while (!last.empty() && !last.back().text.empty() && last.back().text.back() == ' ') last.back().text.pop_back();
            TextRun dots = style;
            dots.text = kEllipsis;
            last.push_back(dots);
        }
    }

    const int a = static_cast<int>(alignment);
    // The anchors number a 3 by 3 grid row by row: MiddleRight is 5, so 5 % 3 = 2 gives column
    // factor 1 and 5 / 3 = 1 gives row factor 0.5.
    const float colFactor = static_cast<float>(a % 3) * 0.5f;
    const float rowFactor = static_cast<float>(a / 3) * 0.5f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Counts only the lines kept after cutting. A block taller than the rect makes this negative
    // for middle and lower anchors, so the text runs out above the top.
    float y = (local.height - blockHeight) * rowFactor;

    std::vector<TextLine> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        TextLine tl;
        tl.runs = line;
        tl.width = LineWidth(line, size);
        tl.position = {(local.width - tl.width) * colFactor, y};
        out.push_back(std::move(tl));
        y += lineHeight;
    }
    return out;
}

bool Text::CaretRect(Rect& out) const {
    if (caretIndex < 0) return false;
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return false;
    std::vector<TextLine> lines = ArrangeLines();
    const float lineHeight = LineHeight();
    if (lines.empty()) {
        // An empty field: the caret stands where the first character would.
        const Rect local = rt->LocalRect();
        const int a = static_cast<int>(alignment);
        out = {local.width * static_cast<float>(a % 3) * 0.5f, (local.height - lineHeight) * static_cast<float>(a / 3) * 0.5f,
               0, lineHeight};
        return true;
    }
    // Walk the lines counting code points; a break swallows the spaces (or newline) it stands
    // on, so a caret in them sits at the end of the line before.
    size_t left = static_cast<size_t>(caretIndex);
    const std::string& source = text;
    // Kept apart from the lines' own counts, since the separators swallowed at a break are in the
    // source but in no line.
    size_t consumed = 0;  // code points of the source passed so far
    const size_t total = utf8::CodePointCount(source);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        std::string plain;
        for (const TextRun& r : line.runs) plain += r.text;
        const size_t n = utf8::CodePointCount(plain);
        const bool last = i + 1 == lines.size();
        // In "ab cd" broken after "ab", caret 2 stops on the first line. Caret 3 leaves 1, the
        // skipped space uses it up, and the caret lands at the start of "cd". The last line takes
        // an index past the end, clamped to its length.
        if (left <= n || last) {
            const size_t at = std::min(left, n);
            const std::string prefix = plain.substr(0, utf8::ByteOffset(plain, at));
            TextRun style{prefix, color, bold, font == kSansFace ? std::string() : font, tabularDigits};
            const float x = line.position.x + MeasureLine(prefix, DrawnFontSize(), style);
            out = {x, line.position.y, 0, lineHeight};
            return true;
        }
        left -= n;
        consumed += n;
        // Skip the separators the break swallowed.
        while (consumed < total && left > 0) {
            const size_t from = utf8::ByteOffset(source, consumed);
            const char c = source[from];
            if (c != ' ' && c != '\n') break;
            ++consumed;
            --left;
        }
    }
    return false;
}

}  // namespace engine::ui
