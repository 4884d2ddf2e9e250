/*
 * Keeps pixels as bytes and converts colours on the way in and out. Writes outside the image are
 * dropped and reads there give clear, so drawing may run over the edges.
 */
#include "engine/ui/Sprite.h"

#include <atomic>

namespace engine::ui {

namespace {
std::atomic<uint64_t> g_nextSprite{1};

// Adding a half makes the cast round to nearest: 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

// `pixels` is declared after `width` and `height`, so it is sized from the corrected values, and
// starts as all zero bytes.
Sprite::Sprite(std::string name_, int width_, int height_)
    : name(std::move(name_)),
      width(width_ > 0 ? width_ : 0),
      height(height_ > 0 ? height_ : 0),
      id(g_nextSprite++),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

void Sprite::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[i] = ToByte(c.r);
    pixels[i + 1] = ToByte(c.g);
    pixels[i + 2] = ToByte(c.b);
    pixels[i + 3] = ToByte(c.a);
    ++version;
}

Color Sprite::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

}  // namespace engine::ui
