#pragma once
// Panels in the house look, drawn once into a texture and blitted after: an anti-aliased
// rounded rectangle, a rim that follows the rounded corners inside the edge, and a soft
// shadow under it. Blended fills are the dearest thing a software frame does; a cached panel
// costs one blit, and looks the same on every renderer.
//
// A panel is keyed by everything that changes its pixels (size, radius, rim, colours,
// shadow); alpha from CanvasGroups is applied when it is drawn, so a fading panel keeps its
// texture. Panels not drawn for a while go, and the least recently drawn go first when the
// cache outgrows its budget.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::render {

struct PanelLook {
    int width = 0, height = 0;         // the panel itself, pixels
    float radius = 0;                  // corner radius, pixels
    float rim = 0;                     // rim width inside the edge, pixels
    SDL_Color fill{255, 255, 255, 255};
    SDL_Color rimColor{0, 0, 0, 0};
    SDL_Color shadow{0, 0, 0, 0};      // alpha 0: none
    float shadowBlur = 0;              // pixels of the soft edge
    int shadowX = 0, shadowY = 0;      // shadow offset, pixels
    // Paints `fill` outside the rounded rect instead of inside it (no rim, no shadow): the
    // corner caps of a rounded clip, drawn over a list with the same anti-aliased edge.
    bool outside = false;
    // Kept as parts for a renderer that fills rather than blends: the top and bottom bands
    // (corners, edges, shadow), one of the rows between them, and the flat middle's colour.
    // The bands beside the middle are filled column by column from that row.
    bool parts = false;
    bool operator==(const PanelLook& o) const;
};

class PanelCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int margin = 0;  // pixels of shadow around the panel on each side
        int width = 0, height = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        // Set for a panel kept as parts: its flat middle, in the panel's pixels, every pixel
        // of which is `innerPixel` (straight-alpha ARGB8888). The texture then holds the
        // inner.y rows above it, the rows below it, and one row of the band beside it, alike
        // for all its rows. Empty for a panel kept whole.
        SDL_Rect inner{0, 0, 0, 0};
        uint32_t innerPixel = 0;
        // The straight row (straight-alpha ARGB8888, the whole width): each column of the bands
        // beside the middle is one of its pixels all the way down, drawn as a fill.
        std::vector<uint32_t> row;
        // Drawn last by a panel that has since been drawn at another size (growing as it
        // opens): first to go when the cache is over its budget.
        bool passing = false;
    };

    static constexpr uint64_t kMaxIdleFrames = 600;
    static constexpr size_t kMaxBytes = 24u << 20;

    explicit PanelCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PanelCache();
    PanelCache(const PanelCache&) = delete;
    PanelCache& operator=(const PanelCache&) = delete;

    // The texture of a panel, made on first use; nullptr when it cannot be made. `before` is
    // the look the same panel was drawn with last, if any: when it differs, that one is passing.
    const Entry* Get(const PanelLook& look, const PanelLook* before = nullptr);
    // Ends a frame; `onlyDrawn` lets go of every panel this frame did not draw (a new scene).
    void EndFrame(bool onlyDrawn = false);
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

    // Rasterises a panel into straight-alpha ARGB8888 pixels of (width + 2 margin) x
    // (height + 2 margin); exposed for tests.
    static void Paint(const PanelLook& look, int margin, uint32_t* pixels);
    static int MarginFor(const PanelLook& look);

private:
    // Fills `pixels` with the parts of a panel and sets e.inner; false when the panel has no
    // flat middle to leave out (it is then kept whole).
    static bool PaintParts(const PanelLook& look, int margin, Entry& e, std::vector<uint32_t>& pixels);
    struct Hash {
        size_t operator()(const PanelLook& k) const;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<PanelLook, Entry, Hash> entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace engine::render
