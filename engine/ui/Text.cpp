#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<TextRun> Text::Runs() const {
    if (text.empty()) return {};
    if (!richText) return {{text, color, bold}};
    return ParseRichText(text, color, bold);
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

}  // namespace engine::ui
