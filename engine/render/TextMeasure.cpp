#include "engine/render/TextMeasure.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {
float g_scale = 1;
}

void TextMeasure::SetScale(float pixelsPerUnit) { g_scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1; }
float TextMeasure::scale() { return g_scale; }

int TextMeasure::PixelSize(int fontSize, float pixelsPerUnit) {
    const int px = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    return px < 1 ? 1 : px;
}
int TextMeasure::PixelSize(int fontSize) { return PixelSize(fontSize, g_scale); }

void TextMeasure::Install() {
    ui::Text::SetMeasurer([](const std::string& line, int fontSize, bool bold) -> float {
        if (line.empty()) return 0;
        TTF_Font* font = Fonts::Get(PixelSize(fontSize), bold);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0.5f * fontSize * static_cast<float>(line.size());
        return static_cast<float>(w) / g_scale;
    });
}

}  // namespace engine::render
