#pragma once
// The measurer behind engine::ui::Text layout: SDL_ttf widths at the pixel size the text is
// drawn at, given back in canvas units, so a line wrapped by Text::Layout fits its rect
// exactly as drawn. The renderer sets the canvas scale before it lays out a canvas's texts;
// game code that measures between frames gets the scale of the last drawn canvas.

namespace engine::render {

class TextMeasure {
public:
    // Installs the measurer with Text::SetMeasurer (Fonts must be ready).
    static void Install();

    // Screen pixels per canvas unit that measurements are made for (until a frame sets it,
    // the scale of a default canvas on the current screen).
    static void SetScale(float pixelsPerUnit);
    static float scale();

    // The font's pixel size for a font size in canvas units at the current scale (at least 1).
    static int PixelSize(int fontSize);
    static int PixelSize(int fontSize, float pixelsPerUnit);
};

}  // namespace engine::render
