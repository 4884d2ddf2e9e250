/*
 * Turns labels into textures and hands them back frame after frame. Get packs what shapes a label
 * into a byte key, looks it up and has Build arrange, shape and compose the pixels on a miss.
 * TextureFor then picks the texture for the entry Get touched last, so the two are called in
 * pairs, Get first. EndFrame closes the frame by evicting on age and on the byte total that Get
 * and Evict keep in step.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/CacheEviction.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMeasure.h"

namespace engine::render {

namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void Append(std::string& key, const void* data, size_t n) { key.append(static_cast<const char*>(data), n); }
template <class T>
void Append(std::string& key, T v) { Append(key, &v, sizeof v); }

// Straight-alpha "over" of one ARGB8888 surface onto another at (x, y). SDL's own blit
// would darken the edges of glyphs drawn onto a transparent block.
void Over(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // The part of the source that lands on the canvas.
    const int fromX = std::max(0, -x), toX = std::min(src->w, dst->w - x);
    // With y = -3 the first three source rows are skipped; a piece wholly outside leaves an empty
    // range and the loop does not run.
    const int fromY = std::max(0, -y), toY = std::min(src->h, dst->h - y);
    for (int sy = fromY; sy < toY; ++sy) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y + sy) * dst->pitch);
        for (int sx = fromX; sx < toX; ++sx) {
            const uint32_t sp = s[sx];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t& dp = d[x + sx];
            const uint32_t da = dp >> 24;
            // An empty destination has no colour worth mixing, so the source is taken with its own
            // alpha, which keeps glyph edges at full colour.
            if (sa == 255 || da == 0) {
                dp = sp;
                continue;
            }
            // The destination counts for what the source leaves uncovered: 128 over 128 gives 128
            // + 63 = 191. Source alpha is at least 1 here, so oa can be divided by.
            const uint32_t oa = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * da * (255 - sa) / 255) / oa) << shift;
            };
            dp = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

}  // namespace

// SDL_DestroyRenderer frees the renderer's textures too, so the cache has to go before the
// renderer does.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) {
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
        if (e.faded) SDL_DestroyTexture(e.faded);
    }
}

// The returned reference points into the map and holds until that entry is evicted. A label that
// could not be built is stored as well, as an empty block, so it is not tried again on each frame.
const TextCache::Block& TextCache::Get(const ui::Text& text, Vec2 localSize, float pixelsPerUnit) {
    key_.clear();
    const int drawnSize = text.DrawnFontSize();
    Append(key_, TextMeasure::PixelSize(drawnSize, pixelsPerUnit));
    Append(key_, drawnSize);
    Append(key_, static_cast<uint8_t>(text.overflow));
    // Raw float bits: even a tiny change of scale makes a new entry, since it can move line breaks
    // and glyph positions.
    Append(key_, pixelsPerUnit);
    // The rect matters to a hundredth of a unit: wrapping and alignment depend on it.
    Append(key_, static_cast<int32_t>(std::lround(localSize.x * 100)));
    Append(key_, static_cast<int32_t>(std::lround(localSize.y * 100)));
    Append(key_, text.lineSpacing);
    // One bit per switch, so bold and wrap together give 2 + 4 = 6. Anything that changes the
    // drawn pixels must be in the key, or two different labels would share a texture.
    const uint8_t flags = static_cast<uint8_t>((text.richText ? 1 : 0) | (text.bold ? 2 : 0) | (text.wrap ? 4 : 0) |
                                               (text.tabularDigits ? 8 : 0) |
                                               (Fonts::FaceNamed(text.font) == Fonts::Face::Book ? 16 : 0));
    Append(key_, flags);
    Append(key_, static_cast<uint8_t>(text.alignment));
    const uint8_t rgb[3] = {Byte(text.color.r), Byte(text.color.g), Byte(text.color.b)};
    Append(key_, rgb, 3);
    // The text goes last and needs no separator: everything before it has a fixed length, so its
    // bytes cannot be taken for another field.
    key_ += text.text;

    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        Entry e;
        e.block = Build(text, pixelsPerUnit, bakeAlpha_ ? &e.pixels : nullptr);
        // A block of 200 x 30 pixels counts 24000 bytes, or 72000 with baking. The faded copy is
        // counted before it exists, so the total need not change when TextureFor makes it.
        e.bytes = static_cast<size_t>(e.block.width) * static_cast<size_t>(e.block.height) * 4;
        if (bakeAlpha_) e.bytes *= 3;  // the kept pixels and a faded copy
        bytes_ += e.bytes;
        it = entries_.emplace(key_, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    // Map nodes stay put when the table grows, so this pointer survives later insertions; Evict
    // clears it when its entry goes.
    last_ = &it->second;
    return it->second.block;
}

SDL_Texture* TextCache::TextureFor(uint8_t alpha, bool& modulate) {
    modulate = false;
    if (!last_ || !last_->block.texture) return nullptr;
    Entry& e = *last_;
    if (alpha == 255) return e.block.texture;
    // An entry built while baking was off has no kept pixels; it falls back to modulation by the
    // caller, as does a failed creation of the copy below.
    if (!bakeAlpha_ || e.pixels.empty()) {
        modulate = true;
        return e.block.texture;
    }
    if (!e.faded) {
        e.faded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, e.block.width,
                                    e.block.height);
        if (!e.faded) {
            modulate = true;
            return e.block.texture;
        }
        SDL_SetTextureBlendMode(e.faded, SDL_BLENDMODE_BLEND);
        // The new texture has no pixels yet, so the stored alpha must differ from the requested
        // one to force the fill below. A first request for 0 is filled at 1; the next finds 1
        // stored and refills at 0.
        e.fadedAlpha = 0;
        if (alpha == 0) alpha = 1;  // never mistaken for the fresh texture's state
    }
    if (e.fadedAlpha != alpha) {
        // Each fade starts from the full-alpha pixels, not from the last faded copy, so repeated
        // fades do not add up.
        scratch_.assign(e.pixels.begin(), e.pixels.end());
        const uint32_t k = alpha;
        for (size_t i = 0; i < scratch_.size(); i += 4) {
            uint32_t v;
            std::memcpy(&v, &scratch_[i], 4);
            // The 127 rounds to nearest: a pixel alpha of 200 at 128 gives 25727 / 255 = 100.
            // Colour stays as it is, because the alpha is straight.
            const uint32_t a = ((v >> 24) * k + 127) / 255;
            v = (v & 0x00FFFFFFu) | (a << 24);
            std::memcpy(&scratch_[i], &v, 4);
        }
        SDL_UpdateTexture(e.faded, nullptr, scratch_.data(), e.block.width * 4);
        e.fadedAlpha = alpha;
    }
    return e.faded;
}

TextCache::Block TextCache::Build(const ui::Text& text, float s, std::vector<uint8_t>* keep) const {
    Block block;
    if (text.text.empty()) return block;
    const int px = TextMeasure::PixelSize(text.DrawnFontSize(), s);
    const Fonts::Face face = Fonts::FaceNamed(text.font);
    TTF_Font* regular = Fonts::Get(face, px, false);
    TTF_Font* bold = Fonts::Get(face, px, true);
    if (!regular || !bold) return block;

    // Arrange with the measurer at this scale, so line widths are the pixel widths drawn.
    const float saved = TextMeasure::scale();
    // The measurer's scale is shared by all text layout, so it is changed just for the arranging
    // and set back before the next return.
    TextMeasure::SetScale(s);
    const std::vector<ui::TextLine> lines = text.ArrangeLines();
    TextMeasure::SetScale(saved);
    if (lines.empty()) return block;

    // The block is cropped to the text, not to the rect; this corner becomes its origin.
    float minX = lines[0].position.x, minY = lines[0].position.y;
    for (const auto& line : lines) {
        minX = std::min(minX, line.position.x);
        minY = std::min(minY, line.position.y);
    }
    // Each line's glyphs sit centred in its line box.
    const int lineBox = static_cast<int>(std::lround(text.LineHeight() * s));
    const int fontHeight = TTF_FontHeight(regular);
    const int inset = (lineBox - fontHeight) / 2;

    struct Piece {
        // Points into `lines`, which therefore has to outlive `pieces`.
        const ui::TextRun* run;
        Fonts::Piece shaped;
        int x, y;
    };
    // Pieces are placed first and drawn later, because the canvas size is known only once every
    // line has been measured.
    std::vector<Piece> pieces;
    std::vector<Fonts::Piece> shaped;
    int width = 0;
    int height = 0;
    for (const auto& line : lines) {
        int x = static_cast<int>(std::lround((line.position.x - minX) * s));
        const int y = static_cast<int>(std::lround((line.position.y - minY) * s)) + inset;
        for (const auto& run : line.runs) {
            if (run.text.empty()) continue;
            Fonts::Shape(run.text, face, px, run.bold, run.tabular, shaped);
            for (Fonts::Piece& sp : shaped) {
                int w = 0, h = 0;
                TTF_SizeUTF8(sp.font, sp.text.c_str(), &w, &h);
                // A tabular digit sits in the middle of its fixed cell.
                const int at = sp.cell > 0 ? x + (sp.cell - w) / 2 : x;
                // A digit 7 pixels wide in a cell of 11 starts 2 pixels in, and the next piece
                // starts at 11, so changing digits do not shift what follows.
                x += sp.cell > 0 ? sp.cell : w;
                // A glyph borrowed from another face sits on the label's baseline.
                TTF_Font* own = run.bold ? bold : regular;
                // Rendered text has its baseline one ascent below its top: with ascents of 20 and
                // 16, the borrowed glyph moves down 4 pixels.
                const int lift = sp.font == own ? 0 : TTF_FontAscent(own) - TTF_FontAscent(sp.font);
                pieces.push_back({&run, std::move(sp), at, y + lift});
            }
        }
        width = std::max(width, x);
        height = std::max(height, y + fontHeight);
    }
    // A box of 20 pixels with a font of 24 gives inset -2 and top -2: the canvas grows by 2 and
    // pieces are drawn 2 lower, so the first line starts at row 0.
    const int top = std::min(0, inset);  // a tight line spacing may start glyphs above the box
    height -= top;
    if (width <= 0 || height <= 0) return block;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return block;
    SDL_FillRect(canvas, nullptr, 0);
    // The texture holds the label at full alpha: runs in the label's own colour are opaque,
    // runs with a colour of their own keep that colour's alpha. The label's alpha (which a
    // fade changes every frame, and which is not in the key) is applied when drawn.
    for (const auto& p : pieces) {
        const Color& col = p.run->color;
        const bool base = col == text.color;
        const SDL_Color c{Byte(col.r), Byte(col.g), Byte(col.b), base ? uint8_t{255} : Byte(col.a)};
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(p.shaped.font, p.shaped.text.c_str(), c)) {
            // Over reads 32-bit ARGB pixels, so another format is converted first; if that fails,
            // the piece is left out.
            if (surf->format->format == SDL_PIXELFORMAT_ARGB8888) {
                Over(surf, canvas, p.x, p.y - top);
            } else if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0)) {
                Over(conv, canvas, p.x, p.y - top);
                SDL_FreeSurface(conv);
            }
            SDL_FreeSurface(surf);
        }
    }
    block.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    // Copied row by row, since a surface's pitch may exceed its width; the result is tightly
    // packed, as the upload in TextureFor expects. The canvas must still be alive here.
    if (keep) {
        keep->resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (int y = 0; y < height; ++y)
            std::memcpy(keep->data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                        static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch, static_cast<size_t>(width) * 4);
    }
    SDL_FreeSurface(canvas);
    if (!block.texture) {
        Debug::LogError(std::string("[Renderer] Cannot create a text texture: ") + SDL_GetError());
        return block;
    }
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    block.width = width;
    block.height = height;
    // Undoes the shift by `top` in canvas units: minY 5, top -2 and scale 2 give 4.
    block.origin = {minX, minY + static_cast<float>(top) / s};
    return block;
}

// Everything is read from the entry before the erase, which destroys it and makes the iterator
// invalid.
void TextCache::Evict(Map::iterator it) {
    if (last_ == &it->second) last_ = nullptr;
    if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
    if (it->second.faded) SDL_DestroyTexture(it->second.faded);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void TextCache::EndFrame(bool onlyDrawn) {
    // Runs before the frame number advances, so entries stamped by Get in this frame still have
    // age 0.
    EvictIdleAndOverBudget(entries_, frame_, {onlyDrawn ? 0 : kMaxIdleFrames, kMaxBytes}, bytes_, [this](Map::iterator it) { Evict(it); });
    ++frame_;
}

}  // namespace engine::render
