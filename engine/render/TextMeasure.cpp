#include "engine/render/TextMeasure.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {
float g_scale = 0;  // 0: not set by a drawn frame yet
}

void TextMeasure::SetScale(float pixelsPerUnit) { g_scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1; }
// Before the first frame, text is measured at the scale a default canvas has on the current
// screen, so that it measures as it will be drawn (hinting makes widths differ between sizes).
float TextMeasure::scale() { return g_scale > 0 ? g_scale : ui::Canvas::DefaultScaleFactor(); }

int TextMeasure::PixelSize(int fontSize, float pixelsPerUnit) {
    const int px = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    return px < 1 ? 1 : px;
}
int TextMeasure::PixelSize(int fontSize) { return PixelSize(fontSize, scale()); }

void TextMeasure::Install() {
    ui::Text::SetMeasurer([](const std::string& line, int fontSize, const ui::TextRun& style) -> float {
        if (line.empty()) return 0;
        const float s = scale();
        const int px = PixelSize(fontSize, s);
        if (!Fonts::Get(Fonts::FaceNamed(style.face), px, style.bold)) return 0.5f * fontSize * static_cast<float>(line.size());
        return static_cast<float>(Fonts::Measure(line, Fonts::FaceNamed(style.face), px, style.bold, style.tabular)) / s;
    });
}

}  // namespace engine::render
