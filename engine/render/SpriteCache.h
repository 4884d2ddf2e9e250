#pragma once
// Textures of sprites, uploaded once per sprite (keyed by Sprite::id) and again when the
// sprite's version changes; freed when the sprite itself is gone.
//
// For SDL's software renderer, which blits fast only when it neither scales nor tints, a
// sprite can also be "baked": resampled (bilinear) to the size it is drawn at, with its tint
// and alpha multiplied in. Baked copies are kept while they are drawn and evicted when they
// have not been drawn for a while or the cache outgrows its budget. An opaque sprite of one
// colour per row (a backdrop's gradient) is baked as its rows alone, and drawn as fills.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::render {

class SpriteCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        bool opaque = false;  // every pixel has full alpha: drawn without blending when untinted
        std::weak_ptr<const ui::Sprite> sprite;
    };
    struct Baked {
        SDL_Texture* texture = nullptr;  // exactly the drawn size, tint applied; none when `rows` is kept
        bool opaque = false;
        // An opaque sprite whose every row is one colour (a vertical gradient): its rows as runs
        // of one colour, from `row` (0: the top) to the next run, in the target's ARGB. Drawn
        // as fills, the same pixels as its copy at a fraction of the cost.
        struct Run {
            int row;
            uint32_t argb;
        };
        std::vector<Run> rows;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        std::weak_ptr<const ui::Sprite> sprite;
    };

    static constexpr uint64_t kMaxIdleFrames = 120;
    static constexpr size_t kMaxBakedBytes = 64u << 20;

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's texture; nullptr when it cannot be made (an empty or malformed sprite).
    const Entry* Get(const ui::SpriteRef& sprite);
    // The sprite resampled to width x height pixels with `tint` (alpha included) multiplied in.
    const Baked* GetBaked(const ui::SpriteRef& sprite, int width, int height, SDL_Color tint);

    // Whether scaled sprites are filtered (linear) or not (nearest) when drawn from Get.
    void SetFiltering(bool linear) { linear_ = linear; }

    // Ends a frame: frees textures of sprites that no longer exist and baked copies over budget;
    // `onlyDrawn` also every baked copy this frame did not draw (a new scene).
    void EndFrame(bool onlyDrawn = false);
    size_t size() const { return entries_.size() + baked_.size(); }

private:
    struct BakeKey {
        uint64_t id;
        uint32_t version;
        int width, height;
        uint32_t tint;
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeHash {
        size_t operator()(const BakeKey& k) const {
            uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
            h ^= (static_cast<uint64_t>(k.version) << 32 | k.tint) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
            h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32 | static_cast<uint32_t>(k.height)) + (h << 6) + (h >> 2);
            return static_cast<size_t>(h);
        }
    };
    using BakedMap = std::unordered_map<BakeKey, Baked, BakeHash>;
    void Evict(BakedMap::iterator it);

    SDL_Renderer* renderer_;
    bool linear_ = true;
    std::unordered_map<uint64_t, Entry> entries_;
    BakedMap baked_;
    size_t bakedBytes_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace engine::render
