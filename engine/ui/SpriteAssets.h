#pragma once
// Sprites from art files (the game's SVG icons in assets/art/, or PNGs), rasterised once at
// the pixel size asked for and cached by file and size, so an icon drawn at two sizes is two
// sharp sprites rather than one stretched.
//
// The front end installs the loader (SDL_image); until it does, or headless, a load gives a
// blank sprite of the size asked for and caches nothing. A file that is missing or cannot be
// read logs one line naming it (once per file) and gives a placeholder that shows on screen
// (magenta and black squares), so missing art is seen, not hidden.

#include <functional>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine::ui {

class SpriteAssets {
public:
    // Rasterises `path` at width x height pixels; nullptr with `error` set when it cannot.
    using Loader = std::function<SpriteRef(const std::string& path, int width, int height, std::string& error)>;

    // Installing a loader drops what was cached without one.
    static void SetLoader(Loader loader);
    static bool HasLoader();

    // The sprite of `path` at width x height (clamped to 1..4096).
    static SpriteRef Load(const std::string& path, int width, int height);
    // The sprite that stands for missing art.
    static SpriteRef Placeholder(int width, int height);

    static size_t CachedCount();
    static void ClearCache();
};

}  // namespace engine::ui
