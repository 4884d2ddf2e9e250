// The renderer's dirty rectangle: which part of the screen a frame must draw again.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/GraphicHash.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {

// Works out which rect of the screen a frame must draw again. Damage walks the draw list, hashes
// each graphic's place and look, and compares the hash with the one kept in drawn_ from the last
// frame. Where they differ, BoundsOf measures the pixels the graphic may touch, and both its old
// and new bounds join one growing rect. BoundsOf works in canvas units and goes to pixels only at
// the end, through Cover. Damage also refills shape_ and the caller's bounds, both indexed as the
// list is.
float PixelsPerUnit(const GameObject* go) {
    const ui::Canvas* canvas = ui::Canvas::RootOf(go);
    return canvas ? canvas->ScaleFactor() : ui::Canvas::DefaultScaleFactor();
}

// The whole pixels touched by a box of canvas units, with `slack` pixels to spare.
SDL_Rect Cover(float x0, float y0, float x1, float y1, float s, int slack) {
    // Rounds outward, so a partly touched pixel counts: x from 10.2 to 20.5 at scale 2 with slack
    // 2 gives 18 to 43, a width of 25.
    const int px0 = static_cast<int>(std::floor(x0 * s)) - slack, py0 = static_cast<int>(std::floor(y0 * s)) - slack;
    const int px1 = static_cast<int>(std::ceil(x1 * s)) + slack, py1 = static_cast<int>(std::ceil(y1 * s)) + slack;
    return {px0, py0, std::max(0, px1 - px0), std::max(0, py1 - py0)};
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace

SDL_Rect Renderer::BoundsOf(const ui::Graphic& g, bool exactText) {
    const GameObject* go = g.gameObject();
    const ui::RectTransform* rt = ui::RectTransform::Of(go);
    if (!rt) return {0, 0, 0, 0};
    const float s = PixelsPerUnit(go);
    const Rect r = rt->WorldRect();
    const Vec2 k = rt->WorldScale();
    const ui::RectTransform::Turn turn = rt->WorldTurn();
    // The box in the rect's world frame before the turn.
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (const auto* image = ComponentCast<ui::Image>(&g)) {
        if (!image->polygon.empty()) {
            // The points are scaled about the world place of the local origin and replace the
            // rect. The box starts inside out so that the first point sets all four sides.
            const Vec2 origin = rt->LocalToWorld({0, 0});
            x0 = y0 = 1e30f;
            x1 = y1 = -1e30f;
            for (const Vec2& p : image->polygon) {
                const float x = origin.x + p.x * k.x, y = origin.y + p.y * k.y;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        float m = image->outlineWidth * std::max(k.x, k.y);
        // One margin serves all four sides, so the larger offset counts in every direction: a blur
        // of 4 with an offset of (0, 6) adds 14.
        if (image->shadowColor.a > 0)
            m += image->shadowBlur * 2 + std::max(std::fabs(image->shadowOffset.x), std::fabs(image->shadowOffset.y));
        x0 -= m, y0 -= m, x1 += m, y1 += m;
    } else if (const auto* text = ComponentCast<ui::Text>(&g)) {
        // A label may spill out of its rect: measured as it is drawn when it changed, and
        // given its size round the rect otherwise (an unchanged label keeps its last bounds).
        const float m = static_cast<float>(text->SetSize());
        x0 -= m, y0 -= m, x1 += m, y1 += m;
        if (exactText && !text->text.empty()) {
            const Rect local = rt->LocalRect();
            const TextCache::Block& block = texts_.Get(*text, {local.width, local.height}, s);
            if (block.texture) {
                const Vec2 o = rt->LocalToWorld(block.origin);
                x0 = std::min(x0, o.x), y0 = std::min(y0, o.y);
                // The block's size is in pixels, so it is divided by s here because Cover
                // multiplies by s again: 120 pixels at scale 2 are 60 units.
                x1 = std::max(x1, o.x + static_cast<float>(block.width) * k.x / s);
                y1 = std::max(y1, o.y + static_cast<float>(block.height) * k.y / s);
            }
        }
    }
    // The margins are already in the box, so they turn with it. The upright box round the four
    // turned corners may be larger than the graphic: a square of 100 turned by 45 degrees needs
    // about 141.
    if (!turn.identity) {
        const Vec2 corners[4] = {turn.Apply({x0, y0}), turn.Apply({x1, y0}), turn.Apply({x1, y1}), turn.Apply({x0, y1})};
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const Vec2& c : corners)
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    SDL_Rect out = Cover(x0, y0, x1, y1, s, 2);
    Rect clip;
    // A graphic scrolled wholly out of its view gets an empty rect, which adds nothing to the
    // damage.
    if (ui::ScrollView::ClipRect(go, clip)) {
        const SDL_Rect c = Cover(clip.x, clip.y, clip.x + clip.width, clip.y + clip.height, s, 1);
        if (!SDL_IntersectRect(&out, &c, &out)) return {0, 0, 0, 0};
    }
    return out;
}

SDL_Rect Renderer::Damage(const std::vector<ui::Graphic*>& list, std::vector<SDL_Rect>& bounds, int w, int h) {
    ++frame_;
    // Must be worked out before the next lines overwrite the values it compares.
    const bool whole = !keepsPixels_ || !drewBefore_ || w != lastW_ || h != lastH_ || background.r != lastBackground_.r ||
                       background.g != lastBackground_.g || background.b != lastBackground_.b;
    drewBefore_ = true;
    lastW_ = w, lastH_ = h, lastBackground_ = background;
    SDL_Rect damage{0, 0, 0, 0};
    // The damage is a single rect, so two small changes far apart also take in the ground between
    // them. Empty rects are skipped so that they can't stretch it.
    auto add = [&](const SDL_Rect& r) {
        if (Empty(r)) return;
        if (Empty(damage)) damage = r;
        else SDL_UnionRect(&damage, &r, &damage);
    };
    bounds.resize(list.size());
    shape_.assign(list.size(), 0);
    const ui::Graphic* before = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        const ui::Graphic* g = list[i];
        const GameObject* go = g->gameObject();
        const ui::RectTransform* rt = ui::RectTransform::Of(go);
        Hasher look;
        look.P(g);
        // When B goes from A, B, C, the graphic before C changes, so C is drawn again too.
        look.P(before);  // a change of order is a change
        before = g;
        if (rt) {
            look.R(rt->WorldRect());
            const Vec2 k = rt->WorldScale();
            look.F(k.x);
            look.F(k.y);
            look.F(rt->WorldTurn().degrees);
            look.F(PixelsPerUnit(go));
            look.F(ui::CanvasGroup::EffectiveAlpha(go));
            Rect clip;
            if (ui::ScrollView::ClipRect(go, clip)) look.R(clip);
        }
        HashLook(look, *g);
        // The same but for where it stands: its size and look.
        Hasher shape;
        // Position, clip and the graphic before are left out here, so scrolling changes look but
        // not shape.
        shape.P(g);
        if (rt) {
            const Rect r = rt->WorldRect();
            shape.F(r.width);
            shape.F(r.height);
            const Vec2 k = rt->WorldScale();
            shape.F(k.x);
            shape.F(k.y);
            shape.F(rt->WorldTurn().degrees);
            shape.F(PixelsPerUnit(go));
            shape.F(ui::CanvasGroup::EffectiveAlpha(go));
        }
        HashLook(shape, *g);
        shape_[i] = shape.h;
        auto [it, fresh] = drawn_.try_emplace(g);
        // A new entry's look is 0, which a hash might equal, hence the separate test of fresh.
        const bool changed = fresh || it->second.look != look.h;
        bounds[i] = changed || whole ? BoundsOf(*g, true) : it->second.bounds;
        if (changed) {
            add(bounds[i]);
            // The old bounds are added before the entry is overwritten below, so that the pixels
            // left behind are drawn over.
            if (!fresh) add(it->second.bounds);
        }
        it->second = {look.h, bounds[i], frame_};
    }
    // What is no longer drawn leaves its ground to be drawn again.
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        // An entry without this frame's stamp was not in the list. Its key may point to a
        // destroyed graphic, so only the stored bounds are read.
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        add(it->second.bounds);
        it = drawn_.erase(it);
    }
    // A cached layer shown stretched is drawn sharp where it stands.
    for (const auto& [layer, state] : layers_)
        if (!state.exact) add(state.view);
    const SDL_Rect screen{0, 0, w, h};
    // Tested only now, so that a whole frame also refreshes drawn_ and shape_ for the next
    // comparison.
    if (whole) return screen;
    if (!SDL_IntersectRect(&damage, &screen, &damage)) return {0, 0, 0, 0};
    return damage;
}

}  // namespace engine::render
