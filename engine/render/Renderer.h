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

    struct Stats {
        size_t graphicsDrawn = 0;
        size_t spriteTextures = 0;
        size_t textTextures = 0;
        size_t textBytes = 0;
        size_t graphicsCulled = 0;  // outside their clip rect or the screen
        size_t panelTextures = 0;
    };
    const Stats& stats() const { return stats_; }

    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct PolygonMesh {
        std::vector<Vec2> polygon;  // the outline the triangles were made from
        std::vector<int> indices;
        std::weak_ptr<void> life;   // the image's; the mesh goes with it
    };

    // Where a graphic is drawn this frame: its rect in pixels and the turn of the rects above.
    struct Placement {
        SDL_FRect rect;
        float angle = 0;            // degrees clockwise about the rect's centre
        bool turned = false;
        SDL_FPoint centre{0, 0};    // where the rect's centre is drawn
    };
    void Draw(const ui::Graphic& g);
    void DrawImage(const ui::Image& image, const ui::RectTransform& rt, float scale, float groupAlpha);
    // The four corner caps of a rounded clip: the quadrants of one small cached panel of
    // inverted coverage, each blitted into its corner of the rect.
    void DrawCorners(const ui::ClipCorners& corners, const ui::RectTransform& rt, float scale, float groupAlpha);
    void DrawSprite(const ui::Image& image, SDL_FRect dst, uint8_t alpha);
    void DrawSliced(const ui::Image& image, SDL_FRect dst, SDL_Color tint);
    bool DrawPanel(const ui::Image& image, const Placement& at, float scale, float k, Color color, float group);
    // A cached panel at `whole` as its edge parts (blitted) and its flat middle (filled).
    void DrawPanelParts(const PanelCache::Entry& e, SDL_FRect whole, uint8_t alpha);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, const Placement& at);
    void DrawCaret(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha);
    void DrawPolygon(const ui::Image& image, const ui::RectTransform& rt, float scale, uint8_t alpha, uint8_t outlineAlpha);
    void DrawText(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha);
    void DrawRectOutline(const ui::Image& image, SDL_FRect r, float scale, uint8_t alpha);
    // Fills a ring of pixel points: spans on the software renderer, triangles otherwise
    // (`triangles` indexes the ring; none: the ring is convex and drawn as a fan).
    void FillRing(const std::vector<SDL_FPoint>& ring, const std::vector<int>* triangles, SDL_Color color);
    void SetClip(const SDL_Rect* clip);
    void SetBlend(bool blend);
    const PolygonMesh& MeshFor(const ui::Image& image);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    PanelCache panels_;
    std::unordered_map<uint64_t, PolygonMesh> polygons_;
    Mesh scratch_;
    std::vector<SDL_FPoint> ring_;
    std::vector<SDL_Rect> spans_;
    bool software_ = false;  // SDL's software renderer: polygons go as spans
    int outputHeight_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    int blend_ = -1;  // the draw blend mode last set: -1 unknown, 0 none, 1 blend
    Stats stats_;
};

}  // namespace engine::render
