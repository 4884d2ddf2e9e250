#pragma once
// The texts of the open scenes that do not fit their own rect: a line wider than the rect, a
// word cut between its letters, or more lines than the rect's height holds. Only what the
// player sees counts: active texts with something to show and some colour.

#include <string>
#include <vector>

#include "app/SceneQuery.h"
#include "tests/app/ActiveObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace test {

inline bool Shows(const engine::ui::Text& t) {
    if (t.text.empty() || t.color.a <= 0.01f) return false;
    for (const engine::GameObject* go = t.gameObject(); go; go = go->parent())
        if (const auto* g = go->GetComponent<engine::ui::CanvasGroup>(); g && g->alpha <= 0.01f) return false;
    return true;
}

// "PATH: why" for every text that does not fit.
inline std::vector<std::string> ClippedTexts() {
    using engine::ui::Text;
    std::vector<std::string> found;
    auto check = [&](const Text& t) {
        const engine::Rect rect = engine::ui::RectTransform::Of(t.gameObject())->LocalRect();
        const int size = t.DrawnFontSize();
        const auto runs = t.Runs();
        const auto lines = Text::Layout(runs, size, t.wrap ? rect.width : 0);
        const float tolerance = 1.0f;
        for (const auto& line : lines) {
            const float w = Text::LineWidth(line, size);
            if (w > rect.width + tolerance) {
                found.push_back(app::PathOf(t.gameObject()) + ": a line " + std::to_string(int(w)) + " wide in " +
                                std::to_string(int(rect.width)));
                return;
            }
        }
        // A word wider than the whole rect is cut between its letters by the layout.
        for (const auto& run : runs) {
            size_t start = 0;
            while (start < run.text.size()) {
                size_t end = run.text.find_first_of(" \n", start);
                if (end == std::string::npos) end = run.text.size();
                const std::string word = run.text.substr(start, end - start);
                if (!word.empty() && Text::MeasureLine(word, size, run) > rect.width + tolerance) {
                    found.push_back(app::PathOf(t.gameObject()) + ": \"" + word + "\" is cut");
                    return;
                }
                start = end + 1;
            }
        }
        const float height = t.LineHeight() * static_cast<float>(lines.size());
        // A one-line label may sit in a rect a little lower than its line (the line's leading).
        if (lines.size() > 1 && height > rect.height + t.LineHeight() * 0.25f)
            found.push_back(app::PathOf(t.gameObject()) + ": " + std::to_string(lines.size()) + " lines in " +
                            std::to_string(int(rect.height)) + " rp");
    };
    ForEachActiveObject([&](engine::GameObject* go) {
        if (const auto* t = go->GetComponent<Text>(); t && t->enabled() && Shows(*t)) check(*t);
    });
    return found;
}

}  // namespace test
