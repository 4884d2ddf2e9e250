/*
 * Turns sprites into what the renderer draws, held in two maps. Get keeps one texture per sprite
 * id at the sprite's own size, and uploads it again when the version changes; GetBaked keeps
 * copies already resampled to a pixel size and multiplied by a tint, either as a texture or as
 * runs of one-coloured rows. EndFrame closes a frame: it drops what belongs to expired sprites,
 * evicts baked copies and advances frame_. Since it may erase entries, pointers got from either
 * method should not be kept past it.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/CacheEviction.h"

namespace engine::render {

namespace {
bool Upload(SDL_Texture* texture, const ui::Sprite& s) {
    return SDL_UpdateTexture(texture, nullptr, s.pixels.data(), s.width * 4) == 0;
}
// Alpha is the fourth byte both in a sprite's RGBA32 pixels and in a baked copy's B, G, R, A
// bytes, so one test serves both.
bool Opaque(const uint8_t* rgba, size_t bytes) {
    for (size_t i = 3; i < bytes; i += 4)
        if (rgba[i] != 255) return false;
    return true;
}
// Every row of the sprite is one colour, and every pixel opaque.
bool OpaqueRows(const ui::Sprite& s) {
    const auto* px = reinterpret_cast<const uint32_t*>(s.pixels.data());
    for (int y = 0; y < s.height; ++y) {
        const uint32_t* row = px + static_cast<size_t>(y) * static_cast<size_t>(s.width);
        // Testing the first pixel's alpha is enough: the loop below compares whole 32-bit pixels,
        // alpha included.
        if (s.pixels[(static_cast<size_t>(y) * static_cast<size_t>(s.width)) * 4 + 3] != 255) return false;
        for (int x = 1; x < s.width; ++x)
            if (row[x] != row[0]) return false;
    }
    return true;
}
// The size test keeps later reads inside the pixel buffer; the casts come before the
// multiplication so that it is not done in int.
bool Drawable(const ui::SpriteRef& sprite) {
    return sprite && sprite->width > 0 && sprite->height > 0 &&
           sprite->pixels.size() >= static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
}
}  // namespace

// Must run while the renderer still exists, as SDL_DestroyRenderer frees its textures too. Copies
// kept as rows have no texture, hence the null test.
SpriteCache::~SpriteCache() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, b] : baked_)
        if (b.texture) SDL_DestroyTexture(b.texture);
}

const SpriteCache::Entry* SpriteCache::Get(const ui::SpriteRef& sprite) {
    if (!Drawable(sprite)) return nullptr;
    auto it = entries_.find(sprite->id);
    if (it != entries_.end()) {
        Entry& e = it->second;
        if (e.version != sprite->version) {
            if (!Upload(e.texture, *sprite)) Debug::LogError(std::string("[Renderer] Sprite upload failed: ") + SDL_GetError());
            // Set even when the upload failed, so a failure is logged once per version and not on
            // each call.
            e.version = sprite->version;
            e.opaque = Opaque(sprite->pixels.data(), sprite->pixels.size());
        }
        return &e;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             sprite->width, sprite->height);
    if (!texture) {
        Debug::LogError("[Renderer] Cannot create a texture for sprite " + sprite->name + ": " + SDL_GetError());
        return nullptr;
    }
    Upload(texture, *sprite);
    // Procedural art is mostly smooth shapes and gradients: filter when scaled, where the
    // renderer can afford it.
    SDL_SetTextureScaleMode(texture, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Entry e;
    e.texture = texture;
    e.version = sprite->version;
    e.opaque = Opaque(sprite->pixels.data(), sprite->pixels.size());
    e.sprite = sprite;
    return &entries_.emplace(sprite->id, std::move(e)).first->second;
}

const SpriteCache::Baked* SpriteCache::GetBaked(const ui::SpriteRef& sprite, int width, int height, SDL_Color tint) {
    if (!Drawable(sprite) || width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    // The version is in the key, so a changed sprite is baked anew and its older copy stays until
    // evicted. The tint is packed as RGBA: 255, 128, 0, 255 gives 0xFF8000FF.
    const BakeKey key{sprite->id, sprite->version, width, height,
                      static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 |
                          static_cast<uint32_t>(tint.b) << 8 | tint.a};
    if (auto it = baked_.find(key); it != baked_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    // A sprite of one colour per row is baked one pixel wide, each row resampled as the whole
    // copy's rows would be (its columns are all alike), and kept as runs of rows.
    const bool rowsOnly = tint.a == 255 && OpaqueRows(*sprite);
    const int bakedWidth = rowsOnly ? 1 : width;

    // Baked in the channel order of the software renderer's targets (the window's surface, the
    // offscreen picture) and of the panels and texts: blending a copy of the same order takes
    // SDL's fast path, any other order its slow general one. The copy is made straight into the
    // texture's own pixels.
    SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite->pixels.data()), sprite->width,
                                                          sprite->height, 32, sprite->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* src = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // raw merely wraps the sprite's pixels and src has its own, so raw can go at once.
    // SDL_FreeSurface accepts null.
    SDL_FreeSurface(raw);
    SDL_Texture* texture =
        src && !rowsOnly ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)
                         : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* out = nullptr;
    if (rowsOnly && src)
        out = SDL_CreateRGBSurfaceWithFormat(0, bakedWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
    else if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0)
        out = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        // pixels is non-null once the lock has succeeded, so it tells whether to unlock. Nothing
        // is stored on failure, and the next call tries again.
        if (pixels) SDL_UnlockTexture(texture);
        if (texture) SDL_DestroyTexture(texture);
        SDL_FreeSurface(src);
        return nullptr;
    }
    if (bakedWidth == sprite->width && height == sprite->height) {
        // With blending off, the blit copies alpha as it is instead of mixing the sprite into what
        // the target held.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, out, nullptr);
    } else {
        SDL_SoftStretchLinear(src, nullptr, out, nullptr);
    }
    SDL_FreeSurface(src);

    auto* px = static_cast<uint8_t*>(out->pixels);
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = 0; y < height && !untinted; ++y) {
        uint8_t* row = px + y * out->pitch;
        for (int x = 0; x < bakedWidth; ++x) {
            uint8_t* p = row + x * 4;  // B, G, R, A in memory
            // The product is computed in int and the division rounds down: 200 tinted by 128 gives
            // 25600 / 255 = 100.
            p[0] = static_cast<uint8_t>(p[0] * tint.b / 255);
            p[1] = static_cast<uint8_t>(p[1] * tint.g / 255);
            p[2] = static_cast<uint8_t>(p[2] * tint.r / 255);
            p[3] = static_cast<uint8_t>(p[3] * tint.a / 255);
        }
    }
    Baked b;
    if (rowsOnly) {
        for (int y = 0; y < height; ++y) {
            uint32_t argb;
            std::memcpy(&argb, px + y * out->pitch, 4);
            // A run begins where the colour changes and lasts until the next run's y, or the
            // bottom: rows A, A, B, B give {0, A} and {2, B}.
            if (b.rows.empty() || b.rows.back().argb != argb) b.rows.push_back({y, argb});
        }
        SDL_FreeSurface(out);
        b.opaque = true;
        b.bytes = b.rows.size() * sizeof(Baked::Run);
    } else {
        // Opaque walks the bytes without gaps, so it is asked only when rows are tightly packed;
        // with a wider pitch the copy counts as not opaque and is blended.
        const bool opaque =
            out->pitch == width * 4 && Opaque(px, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        // out wraps the locked pixels, so it is finished with before the unlock, which hands them
        // to the texture.
        SDL_FreeSurface(out);
        SDL_UnlockTexture(texture);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        b.texture = texture;
        b.opaque = opaque;
        b.bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    b.lastUsed = frame_;
    b.sprite = sprite;
    bakedBytes_ += b.bytes;
    return &baked_.emplace(key, b).first->second;
}

// Takes the copy's bytes off bakedBytes_, which GetBaked added; erasing from baked_ directly would
// leave the budget's total too high.
void SpriteCache::Evict(BakedMap::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bakedBytes_ -= it->second.bytes;
    baked_.erase(it);
}

void SpriteCache::EndFrame(bool onlyDrawn) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    EvictIdleAndOverBudget(
        baked_, frame_, {onlyDrawn ? 0 : kMaxIdleFrames, kMaxBakedBytes}, bakedBytes_, [this](BakedMap::iterator it) { Evict(it); },
        [](const Baked& b) { return b.sprite.expired(); });
    // Advanced after eviction, so copies used in this frame still have lastUsed equal to frame_
    // when their idleness is judged.
    ++frame_;
}

}  // namespace engine::render
