#pragma once
// Rendered text: each distinct label (its text, rect size, font pixel size, alignment,
// wrapping, colours, weight and line spacing) is arranged once with Text::ArrangeLines, drawn
// with SDL_ttf into one texture, and reused for every frame it stays the same. Labels not
// drawn for a while go, and the least recently drawn go first when the cache outgrows its
// budget.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class TextCache {
public:
    struct Block {
        SDL_Texture* texture = nullptr;  // nullptr for a label that draws nothing
        int width = 0, height = 0;       // pixels
        Vec2 origin;                     // top-left in the rect's local space (canvas units)
    };

    // Software renderers blit fast only without alpha modulation, so there a translucent
    // label is drawn from a copy with its alpha multiplied in, remade when the alpha changes.
    void SetBakeAlpha(bool bake) { bakeAlpha_ = bake; }

    static constexpr uint64_t kMaxIdleFrames = 600;  // ten seconds at 60 frames a second
    static constexpr size_t kMaxBytes = 32u << 20;

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label arranged in a rect of `localSize` canvas units at `pixelsPerUnit`. Colours
    // are drawn at the graphic's full alpha; the caller applies the alpha when it draws, so
    // a fading label keeps its texture.
    const Block& Get(const ui::Text& text, Vec2 localSize, float pixelsPerUnit);

    // The texture to draw the label last returned by Get at `alpha`, and whether the caller
    // must still apply the alpha itself (false when it is baked in).
    SDL_Texture* TextureFor(uint8_t alpha, bool& modulate);

    // Ends a frame: evicts what is over budget (never what this frame drew). `onlyDrawn`, on the
    // first frame of a new scene, lets go at once of everything this frame did not draw: what
    // the scene before drew is not wanted again, and would be held while the new one fills up.
    void EndFrame(bool onlyDrawn = false);

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Block block;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        std::vector<uint8_t> pixels;      // ARGB8888 rows, kept only when alpha is baked
        SDL_Texture* faded = nullptr;     // the block at `fadedAlpha`
        uint8_t fadedAlpha = 255;
    };
    using Map = std::unordered_map<std::string, Entry>;
    Block Build(const ui::Text& text, float pixelsPerUnit, std::vector<uint8_t>* keep) const;
    void Evict(Map::iterator it);

    SDL_Renderer* renderer_;
    Map entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    bool bakeAlpha_ = false;
    Entry* last_ = nullptr;  // the entry Get returned last
    std::vector<uint8_t> scratch_;
    std::string key_;  // reused to build lookup keys without a fresh allocation each time
};

}  // namespace engine::render
