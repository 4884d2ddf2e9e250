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
        r.face = font == kSansFace ? std::string() : font;
        r.tabular = tabularDigits;
    }
    return runs;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const std::vector<TextRun> runs = Runs();
    if (runs.empty()) return {0, 0};
    const auto lines = Layout(runs, fontSize, wrap ? maxWidth : 0);
    float width = 0;
    for (const auto& line : lines) width = std::max(width, LineWidth(line, fontSize));
    return {width, LineHeight() * static_cast<float>(lines.size())};
}

std::vector<TextLine> Text::ArrangeLines() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    const std::vector<TextRun> runs = Runs();
    if (!rt || runs.empty()) return {};
    const Rect local = rt->LocalRect();
    const auto lines = Layout(runs, fontSize, wrap ? local.width : 0);

    const int a = static_cast<int>(alignment);
    const float colFactor = static_cast<float>(a % 3) * 0.5f;
    const float rowFactor = static_cast<float>(a / 3) * 0.5f;
    const float lineHeight = LineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = (local.height - blockHeight) * rowFactor;

    std::vector<TextLine> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        TextLine tl;
        tl.runs = line;
        tl.width = LineWidth(line, fontSize);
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
    size_t consumed = 0;  // code points of the source passed so far
    const size_t total = utf8::CodePointCount(source);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        std::string plain;
        for (const TextRun& r : line.runs) plain += r.text;
        const size_t n = utf8::CodePointCount(plain);
        const bool last = i + 1 == lines.size();
        if (left <= n || last) {
            const size_t at = std::min(left, n);
            const std::string prefix = plain.substr(0, utf8::ByteOffset(plain, at));
            TextRun style{prefix, color, bold, font == kSansFace ? std::string() : font, tabularDigits};
            const float x = line.position.x + MeasureLine(prefix, fontSize, style);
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
