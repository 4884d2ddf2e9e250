#pragma once
// A sprite: an RGBA pixel image made by the game (procedural art) or read from a PNG, shared
// between the images that show it. The renderer uploads it once and keeps the texture for
// as long as the sprite lives (it keys its cache by `id`).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Sprite {
public:
    Sprite(std::string name, int width, int height);

    const std::string name;
    const int width;
    const int height;
    const uint64_t id;  // unique per sprite, for texture caches

    // Row-major, 4 bytes per pixel: R, G, B, A (straight alpha).
    std::vector<uint8_t> pixels;
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Bumps when the pixels change after the sprite was first drawn.
    uint32_t version = 0;
    // Nine-slice border in pixels (left, top, right, bottom): the corners keep their size and
    // the edges and middle stretch when drawn larger. All zero: the sprite simply scales.
    int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    bool sliced() const { return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0; }
    // A placeholder stands for art that could not be loaded (drawn so that it shows).
    bool placeholder = false;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
