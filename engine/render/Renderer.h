#pragma once
// Draws the scene tree: every graphic of engine::ui::DrawList, back to front, onto an SDL
// renderer (a window's or an offscreen surface's). Rendering is a pure function of the tree;
// game code never draws.
//
//   Image  a rect of its colour (rounded corners optional), a sprite (tinted, aspect kept on
//          request), or a filled polygon with an outline; partly filled as a horizontal bar
//          (from the left), a vertical bar (from the bottom) or a radial pie (clockwise from
//          12 o'clock).
//   Text   SDL_ttf in DejaVu Sans at the canvas's pixel size, arranged by Text::ArrangeLines.
//
// Alpha is the graphic's colour alpha times CanvasGroup::EffectiveAlpha; scroll views clip
// their content. On SDL's software renderer polygons are filled as scanline spans and
// sprites scale without filtering, which keeps a full frame within a few milliseconds; GPU
// renderers draw polygons as ear-clipped triangles with SDL_RenderGeometry and filter
// scaled sprites. Canvas::SetScreenSize follows the output size. Textures of sprites, text
// and triangulated polygons are cached between frames.
//
// On the software renderer, whose target keeps its pixels between frames, a frame redraws
// only the rect where something changed since the last one (every graphic's place and look
// is hashed, with the one drawn before it, so that a change of order counts too): a list that
// scrolls redraws its viewport, a panel that sways the ground it covers, and a frame with no
// change draws nothing. Within that rect, what lies wholly under an opaque panel or rect drawn
// after it (one that stands, or only moved since the last frame) is not drawn: the menu's map
// under a screen that scrolls over it costs nothing. Everything else is drawn in full each frame.
//
// A subtree under an engine::ui::CachedLayer is drawn into a picture of its own and copied
// every frame (see CachedLayer.h): it is drawn again when its content or its scale changes,
// or when it has moved off the part that was drawn (a margin round what is in view). A change
// of some of its graphics while the picture stands where it was drawn (a region's colour
// easing on a map at rest) draws again only their old and new bounds, from every graphic
// that reaches there, cut to that part; a change over most of the picture draws it whole. While
// its scale changes on consecutive frames (a pinch, the wheel's ease) the old picture is
// stretched in its place, and it is drawn sharp on the first frame it rests.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/PanelCache.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

namespace engine::ui {
class Graphic;
class ClipCorners;
class Image;
class Text;
class RectTransform;
class CachedLayer;
}  // namespace engine::ui

namespace engine::render {

class Renderer {
public:
    // Draws with `renderer`, which the caller keeps alive for the Renderer's whole life.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to `background` and draws every graphic; the caller presents.
    void DrawFrame();

    Color background = Color::Black();

    // The next frame is drawn whole: the target's pixels may have been lost (the window was
    // exposed or its surface made anew).
    void Invalidate() { drewBefore_ = false; }
    // True while a cached layer is shown stretched or shifted in place of its sharp picture:
    // the next frame should be drawn even if nothing in the tree changed.
    bool WantsFrame() const;

    struct Stats {
        size_t graphicsDrawn = 0;
        size_t spriteTextures = 0;
        size_t textTextures = 0;
        size_t textBytes = 0;
        size_t graphicsCulled = 0;  // outside their clip rect or the screen
        size_t graphicsHidden = 0;  // wholly under an opaque cover drawn after them
        size_t panelTextures = 0;
        size_t layersDrawn = 0;   // cached layers drawn afresh this frame
        size_t layersReused = 0;  // cached layers copied from their picture
        size_t layersPatched = 0; // cached layers whose picture was drawn again only where it changed
        SDL_Rect redrawn{0, 0, 0, 0};  // the part of the screen drawn this frame
    };
    const Stats& stats() const { return stats_; }

    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct PolygonMesh {
        std::vector<Vec2> polygon;  // the outline the triangles were made from
        std::vector<int> indices;
        std::weak_ptr<void> life;   // the image's; the mesh goes with it
    };
    // The look a panel image was drawn with last, so that a panel growing as it opens lets the
    // cache know which of its sizes are passing.
    struct LastPanel {
        PanelLook look;
        std::weak_ptr<void> life;
    };

    // Where a graphic is drawn this frame: its rect in pixels and the turn of the rects above.
    struct Placement {
        SDL_FRect rect;
        float angle = 0;            // degrees clockwise about the rect's centre
        bool turned = false;
        SDL_FPoint centre{0, 0};    // where the rect's centre is drawn
    };
    // A cached layer's picture: where and at what scale it was drawn, and of what content.
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_Rect area{};          // the drawn part, screen pixels when it was drawn
        SDL_Rect inner{};         // the root's rect then, the opaque part
        Vec2 origin{0, 0};        // the root's top-left then, screen pixels
        float zoom = 0;           // screen pixels per root unit then
        uint64_t content = 0;
        bool exact = false;       // the picture on screen is the layer as it would be drawn now
        Vec2 lastOrigin{0, 0};
        float lastZoom = 0;
        bool moved = false;       // it moved on the last frame drawn
        bool seen = false;
        SDL_Rect view{};          // where it was last shown on screen
        // What the picture was drawn of, for drawing again only the part that changed: the
        // layer's graphics in order, each one's look and pixel bounds (the picture's own
        // pixels), and what the whole picture depends on besides (scale, backdrop, margin).
        std::vector<const ui::Graphic*> members;
        std::vector<uint64_t> looks;
        std::vector<SDL_Rect> bounds;
        uint64_t setting = 0;
    };
    // The graphics of a cached layer that is drawn at this point of the list, afresh or from
    // its picture.
    void DrawLayer(const ui::CachedLayer& layer, const std::vector<const ui::Graphic*>& members);
    // Draws the layer's picture of `area`; false (the graphics drawn one by one instead) when
    // the renderer cannot draw into a texture. With `patch`, only that part of the picture
    // (its pixels) is drawn again, over the picture kept, from `members` (those that reach it).
    bool RenderLayer(Layer& state, const std::vector<const ui::Graphic*>& members, SDL_Rect area, float scale,
                     Color backdrop, const SDL_Rect* patch = nullptr);
    // The part of a layer's picture to draw again for a change of content, into `patch`: the
    // old and new bounds of each graphic whose look changed. False when the picture must be
    // drawn whole (other graphics, another setting, or most of it changed).
    bool PatchOf(Layer& state, const std::vector<const ui::Graphic*>& members, const std::vector<uint64_t>& looks,
                 uint64_t setting, SDL_Rect& patch);
    // The screen's rect to draw this frame: the union of where each changed graphic was and
    // is (all of it when the target does not keep its pixels or the screen changed). Fills
    // `bounds` with each graphic's pixel bounds.
    SDL_Rect Damage(const std::vector<ui::Graphic*>& list, std::vector<SDL_Rect>& bounds, int w, int h);
    // The pixels a graphic may touch, within its clip.
    // `exactText`: a text is measured as it will be drawn (its look changed), else estimated.
    SDL_Rect BoundsOf(const ui::Graphic& g, bool exactText);
    void Draw(const ui::Graphic& g);
    void DrawImage(const ui::Image& image, const ui::RectTransform& rt, float scale, float groupAlpha);
    // The four corner caps of a rounded clip: the quadrants of one small cached panel of
    // inverted coverage, each blitted into its corner of the rect.
    void DrawCorners(const ui::ClipCorners& corners, const ui::RectTransform& rt, float scale, float groupAlpha);
    void DrawSprite(const ui::Image& image, SDL_FRect dst, uint8_t alpha);
    // A baked sprite kept as runs of rows, its part `src` drawn as fills where a copy to `to`
    // would put it.
    void DrawRows(const SpriteCache::Baked& b, SDL_Rect src, SDL_FRect to);
    void DrawSliced(const ui::Image& image, SDL_FRect dst, SDL_Color tint);
    bool DrawPanel(const ui::Image& image, const Placement& at, float scale, float k, Color color, float group);
    // A cached panel at `whole` as its edge parts (blitted) and its flat middle (filled).
    void DrawPanelParts(const PanelCache::Entry& e, SDL_FRect whole, uint8_t alpha);
    // A side band of a panel kept as parts: its columns from `fromX` of the straight row, each
    // filled down `to`.
    void DrawColumns(const PanelCache::Entry& e, int fromX, SDL_Rect to, uint8_t alpha);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, const Placement& at);
    void DrawCaret(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha);
    void DrawPolygon(const ui::Image& image, const ui::RectTransform& rt, float scale, uint8_t alpha, uint8_t outlineAlpha);
    void DrawText(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha);
    void DrawRectOutline(const ui::Image& image, SDL_FRect r, float scale, uint8_t alpha);
    // Fills a ring of pixel points: spans on the software renderer, triangles otherwise
    // (`triangles` indexes the ring; none: the ring is convex and drawn as a fan).
    void FillRing(const std::vector<SDL_FPoint>& ring, const std::vector<int>* triangles, SDL_Color color);
    // Draws a mesh of one colour and no texture (an outline): spans on the software renderer,
    // whose triangle filler would visit each slanted stroke's whole bounding box.
    void FillMesh(const Mesh& mesh);
    // Fills the rects in spans_ in one colour, with the draw blend mode already set.
    void FillSpans(SDL_Color color);
    void SetClip(const SDL_Rect* clip);
    void SetBlend(bool blend);
    const PolygonMesh& MeshFor(const ui::Image& image);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    PanelCache panels_;
    std::unordered_map<uint64_t, PolygonMesh> polygons_;
    std::unordered_map<uint64_t, LastPanel> lastPanels_;
    Mesh scratch_;
    std::vector<SDL_FPoint> ring_;
    std::vector<SDL_Rect> spans_;
    bool software_ = false;  // SDL's software renderer: polygons go as spans
    int outputHeight_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    int blend_ = -1;  // the draw blend mode last set: -1 unknown, 0 none, 1 blend
    Stats stats_;
    std::unordered_map<const ui::CachedLayer*, Layer> layers_;
    // What each graphic looked like and covered when last drawn, for the frame's damage.
    struct Drawn {
        uint64_t look = 0;
        SDL_Rect bounds{};
        uint64_t frame = 0;
    };
    std::unordered_map<const ui::Graphic*, Drawn> drawn_;
    std::vector<SDL_Rect> bounds_;
    uint64_t frame_ = 0;
    bool keepsPixels_ = false;  // the target holds the last frame when the next one starts
    bool drewBefore_ = false;
    uint64_t scenesBuilt_ = 0;  // SceneManager::Builds() at the last frame that drew
    int lastW_ = 0, lastH_ = 0;
    Color lastBackground_{};
    bool damageOn_ = false;     // every clip is cut to the damage
    SDL_Rect damage_{};
    // While a layer is drawn into its picture: the part drawn (canvas units and pixels) and
    // the clip above the layer, which the part replaces.
    // Per graphic of the draw list: the hash of its look but for where it stands (a graphic
    // that only moved draws the same pixels, moved).
    std::vector<uint64_t> shape_;
    // Opaque covers: per graphic, the pixels its last drawing filled with an opaque colour,
    // with its pixel rect and shape then. A graphic wholly under a cover drawn after it (one of
    // the same shape, moved with its rect, within its clip now) is drawn into an empty clip, as
    // one outside the damage: its pixels would all be overwritten.
    struct Covering {
        SDL_Rect fill;
        SDL_Rect at;
        uint64_t shape;
    };
    std::unordered_map<const ui::Graphic*, Covering> covers_, coversNext_;
    const ui::Graphic* drawing_ = nullptr;  // the graphic being drawn
    uint64_t drawingShape_ = 0;
    SDL_Rect drawingAt_{};                  // its pixel rect
    bool hidden_ = false;                   // it lies under a cover: nothing reaches the pixels
    // The graphic being drawn filled `r` with an opaque colour.
    void NoteCover(SDL_Rect r);
    // Per graphic of `list`: whether it lies wholly under a cover drawn after it, within `damage`.
    std::vector<uint8_t> Hidden(const std::vector<ui::Graphic*>& list, const std::vector<const ui::CachedLayer*>& layerOf,
                                const SDL_Rect& damage) const;
    bool inLayer_ = false;
    bool layerCutOn_ = false;  // while a part of a layer's picture is drawn again: every clip is cut to it
    SDL_Rect layerCut_{};
    Rect layerRect_{};
    SDL_Rect layerPixels_{};
    bool layerClipped_ = false;
    Rect layerClip_{};
};

}  // namespace engine::render
