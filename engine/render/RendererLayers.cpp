// The renderer's cached layers: a subtree drawn once into a picture and copied while it
// does not change (see engine/ui/CachedLayer.h).

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/render/GraphicHash.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::render {

namespace {

SDL_Rect PixelRect(const Rect& r, float s) {
    const int x0 = static_cast<int>(std::lround(r.x * s)), y0 = static_cast<int>(std::lround(r.y * s));
    const int x1 = static_cast<int>(std::lround((r.x + r.width) * s)), y1 = static_cast<int>(std::lround((r.y + r.height) * s));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

bool Covers(const SDL_FRect& outer, const SDL_Rect& inner) {
    return outer.x <= static_cast<float>(inner.x) + 0.01f && outer.y <= static_cast<float>(inner.y) + 0.01f &&
           outer.x + outer.w >= static_cast<float>(inner.x + inner.w) - 0.01f &&
           outer.y + outer.h >= static_cast<float>(inner.y + inner.h) - 0.01f;
}

bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Canvas units relative to the root, in the root's own units, rounded to 1/64: the same for
// the same content whatever the layer's place and zoom.
int64_t Local(float v, float origin, float zoom) { return std::llround((v - origin) / zoom * 64); }

// Drawn as fills alone, whose pixels are the same wherever a clip cuts them: a polygon or a
// plain rect, with no sprite, rounded corners or shadow.
bool CutExactly(const ui::Graphic& g) {
    const auto* image = ComponentCast<ui::Image>(&g);
    return image && !image->sprite && image->shadowColor.a <= 0 && (!image->polygon.empty() || image->cornerRadius <= 0);
}

}  // namespace

bool Renderer::WantsFrame() const {
    for (const auto& [layer, state] : layers_)
        if (!state.exact) return true;
    return false;
}

void Renderer::DrawLayer(const ui::CachedLayer& layer, const std::vector<const ui::Graphic*>& members) {
    const GameObject* root = layer.gameObject();
    const ui::RectTransform* rrt = ui::RectTransform::Of(root);
    const ui::Canvas* canvas = ui::Canvas::RootOf(root);
    const float scale = canvas ? canvas->ScaleFactor() : ui::Canvas::DefaultScaleFactor();
    const Vec2 k = rrt ? rrt->WorldScale() : Vec2{1, 1};
    // Only an opaque, unturned layer with a rect can be copied as a picture.
    if (!rrt || layer.backdrop.a < 1 || !rrt->WorldTurn().identity || k.x <= 0 || k.x != k.y) {
        for (const ui::Graphic* g : members) Draw(*g);
        return;
    }
    Layer& state = layers_[&layer];
    state.seen = true;

    const Rect rootRect = rrt->WorldRect();
    const Vec2Int screen = ui::Canvas::ScreenSize();
    Rect outer;
    const bool clipped = ui::ScrollView::ClipRect(root, outer);
    const float grow = std::max(0.0f, layer.margin) * k.x;
    const SDL_Rect inner = PixelRect(rootRect, scale);
    const SDL_Rect rootPixels =
        PixelRect({rootRect.x - grow, rootRect.y - grow, rootRect.width + 2 * grow, rootRect.height + 2 * grow}, scale);
    SDL_Rect view = Meet(rootPixels, {0, 0, screen.x, screen.y});
    if (clipped) view = Meet(view, PixelRect(outer, scale));
    state.view = view;
    if (view.w <= 0 || view.h <= 0) {
        state.exact = true;
        return;
    }
    // Opaque only inside the root's rect and a margin in from the view's edges: what lies
    // beneath may show at the edge of the view (a frame's rim), so there the picture holds
    // only what the subtree drew, and is blended.
    const int edge = static_cast<int>(std::ceil(grow * scale));
    const SDL_Rect opaque = Meet(inner, {view.x + edge, view.y + edge, view.w - 2 * edge, view.h - 2 * edge});

    // What the layer holds, wherever it stands and at whatever zoom: each graphic's look,
    // and what the whole picture depends on besides.
    Hasher setting;
    setting.F(scale);
    setting.C(layer.backdrop);
    setting.F(layer.margin);
    std::vector<uint64_t> looks(members.size(), 0);
    Hasher h;
    for (size_t i = 0; i < members.size(); ++i) {
        const ui::Graphic* g = members[i];
        const GameObject* go = g->gameObject();
        const ui::RectTransform* rt = ui::RectTransform::Of(go);
        Hasher m;
        m.P(g);
        if (!rt) {
            looks[i] = m.h;
            continue;
        }
        const Rect r = rt->WorldRect();
        m.U(static_cast<uint64_t>(Local(r.x, rootRect.x, k.x)));
        m.U(static_cast<uint64_t>(Local(r.y, rootRect.y, k.y)));
        m.U(static_cast<uint64_t>(Local(r.x + r.width, rootRect.x, k.x)));
        m.U(static_cast<uint64_t>(Local(r.y + r.height, rootRect.y, k.y)));
        m.U(static_cast<uint64_t>(std::llround(rt->WorldScale().x / k.x * 4096)));
        m.F(rt->WorldTurn().degrees);
        m.F(ui::CanvasGroup::EffectiveAlpha(go));
        Rect clip;
        if (ui::ScrollView::ClipRect(go, clip) &&
            !(clipped && clip.x == outer.x && clip.y == outer.y && clip.width == outer.width && clip.height == outer.height)) {
            m.U(static_cast<uint64_t>(Local(clip.x, rootRect.x, k.x)));
            m.U(static_cast<uint64_t>(Local(clip.y, rootRect.y, k.y)));
            m.U(static_cast<uint64_t>(Local(clip.width, 0, k.x)));
            m.U(static_cast<uint64_t>(Local(clip.height, 0, k.y)));
        }
        HashLook(m, *g);
        looks[i] = m.h;
    }
    // (One step of the digest per graphic: this runs every frame the layer is shown.)
    for (const uint64_t look : looks) h.h = (h.h ^ look) * 1099511628211ull;
    h.U(setting.h);

    const Vec2 origin{rootRect.x * scale, rootRect.y * scale};
    const float zoom = k.x * scale;
    const bool moving = state.texture && (origin.x != state.lastOrigin.x || origin.y != state.lastOrigin.y || zoom != state.lastZoom);
    const bool gesture = moving && state.moved;  // moved on this frame and the last one drawn
    state.moved = moving;
    state.lastOrigin = origin;
    state.lastZoom = zoom;

    bool fresh = !state.texture;
    const bool changed = !fresh && state.content != h.h;
    SDL_FRect at{};
    bool exact = false;
    if (!fresh) {
        // The picture where it would stand now: moved with the root, and stretched by the
        // change of zoom.
        const float ratio = zoom / state.zoom;
        at = {origin.x + (static_cast<float>(state.area.x) - state.origin.x) * ratio,
              origin.y + (static_cast<float>(state.area.y) - state.origin.y) * ratio, static_cast<float>(state.area.w) * ratio,
              static_cast<float>(state.area.h) * ratio};
        exact = ratio == 1 && Whole(at.x) && Whole(at.y);
        if (exact) {
            at.x = std::round(at.x), at.y = std::round(at.y);
            // Its opaque part must still lie where the layer is opaque now.
            const int dx = static_cast<int>(at.x) - state.area.x, dy = static_cast<int>(at.y) - state.area.y;
            // (What falls outside the view is never seen.)
            const SDL_Rect moved = Meet({state.inner.x + dx, state.inner.y + dy, state.inner.w, state.inner.h}, view);
            SDL_Rect within;
            exact = moved.w <= 0 || moved.h <= 0 ||
                    (SDL_IntersectRect(&moved, &opaque, &within) && within.w == moved.w && within.h == moved.h);
        }
        // A picture that misses part of the view, or that is only near what would be drawn
        // while the layer rests, is drawn afresh.
        fresh = !Covers(at, view) || (!exact && !gesture);
    }
    // A change of content in a picture that stands where it was drawn, at the zoom it was
    // drawn at, with the same opaque part (a region's colour easing on a map at rest): only
    // what changed is drawn again.
    SDL_Rect patch{0, 0, 0, 0};
    if (!fresh && changed)
        fresh = !exact || origin.x != state.origin.x || origin.y != state.origin.y || zoom != state.zoom ||
                !SDL_RectEquals(&opaque, &state.inner) || !PatchOf(state, members, looks, setting.h, patch);
    if (fresh) {
        // The view and a margin round it for the pan to come, inside the root's rect and its
        // band.
        const int margin = std::max(view.w, view.h) / 8;
        const SDL_Rect area = Meet({view.x - margin, view.y - margin, view.w + 2 * margin, view.h + 2 * margin}, rootPixels);
        layerClipped_ = clipped;
        layerClip_ = outer;
        state.inner = opaque;
        if (!RenderLayer(state, members, area, scale, layer.backdrop)) {
            // No picture to be had (no render targets): drawn one by one, as without a layer.
            layers_.erase(&layer);
            return;
        }
        state.content = h.h;
        state.origin = origin;
        state.zoom = zoom;
        state.members = members;
        state.looks = std::move(looks);
        state.setting = setting.h;
        state.bounds.resize(members.size());
        for (size_t i = 0; i < members.size(); ++i) state.bounds[i] = BoundsOf(*members[i], true);
        at = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w), static_cast<float>(area.h)};
        exact = true;
        ++stats_.layersDrawn;
    } else if (changed) {
        // Redrawn there from every graphic that reaches it, beneath and above what changed.
        std::vector<const ui::Graphic*> reaching;
        for (size_t i = 0; i < members.size(); ++i)
            if (SDL_HasIntersection(&state.bounds[i], &patch)) reaching.push_back(members[i]);
        layerClipped_ = clipped;
        layerClip_ = outer;
        if (!RenderLayer(state, reaching, state.area, scale, layer.backdrop, &patch)) {
            layers_.erase(&layer);
            for (const ui::Graphic* g : members) Draw(*g);
            return;
        }
        state.content = h.h;
        state.looks = std::move(looks);
        ++stats_.layersPatched;
    } else {
        ++stats_.layersReused;
    }
    // A stretched or shifted picture stands in while the layer moves; the frame after it
    // rests draws it sharp.
    if (!exact) RequestFrame();
    state.exact = exact;
    SetClip(&view);
    SetBlend(false);
    // The root's rect is opaque and copied; the margin round it holds only what the subtree
    // drew there, blended over what lies beneath.
    const float sx = at.w / static_cast<float>(state.area.w), sy = at.h / static_cast<float>(state.area.h);
    auto part = [&](SDL_Rect src, SDL_BlendMode mode) {
        if (src.w <= 0 || src.h <= 0) return;
        SDL_SetTextureBlendMode(state.texture, mode);
        const SDL_FRect dst{at.x + static_cast<float>(src.x) * sx, at.y + static_cast<float>(src.y) * sy,
                            static_cast<float>(src.w) * sx, static_cast<float>(src.h) * sy};
        SDL_RenderCopyF(renderer_, state.texture, &src, &dst);
    };
    SDL_Rect in = Meet(state.inner, state.area);
    const int tw = state.area.w, th = state.area.h;
    if (in.w <= 0 || in.h <= 0) {
        part({0, 0, tw, th}, SDL_BLENDMODE_BLEND);
        stats_.graphicsDrawn += members.size();
        return;
    }
    in.x -= state.area.x;
    in.y -= state.area.y;
    part(in, SDL_BLENDMODE_NONE);
    part({0, 0, tw, in.y}, SDL_BLENDMODE_BLEND);
    part({0, in.y + in.h, tw, th - in.y - in.h}, SDL_BLENDMODE_BLEND);
    part({0, in.y, in.x, in.h}, SDL_BLENDMODE_BLEND);
    part({in.x + in.w, in.y, tw - in.x - in.w, in.h}, SDL_BLENDMODE_BLEND);
    stats_.graphicsDrawn += members.size();
}

bool Renderer::PatchOf(Layer& state, const std::vector<const ui::Graphic*>& members, const std::vector<uint64_t>& looks,
                       uint64_t setting, SDL_Rect& patch) {
    if (setting != state.setting || members != state.members || state.looks.size() != members.size() ||
        state.bounds.size() != members.size())
        return false;
    patch = {0, 0, 0, 0};
    const auto add = [&patch](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (patch.w <= 0 || patch.h <= 0) patch = r;
        else SDL_UnionRect(&patch, &r, &patch);
    };
    for (size_t i = 0; i < members.size(); ++i) {
        if (looks[i] == state.looks[i]) continue;
        add(state.bounds[i]);
        state.bounds[i] = BoundsOf(*members[i], true);
        add(state.bounds[i]);
    }
    // What is drawn as a stretched copy (a sprite, a label, a panel's parts) comes out
    // otherwise when a clip cuts it, so the part takes in the whole of each one it reaches
    // (and so on, as it grows). Fills (polygons, plain rects) are cut exactly.
    for (bool grown = patch.w > 0 && patch.h > 0; grown;) {
        grown = false;
        for (size_t i = 0; i < members.size(); ++i) {
            const SDL_Rect& b = state.bounds[i];
            if (CutExactly(*members[i]) || !SDL_HasIntersection(&b, &patch)) continue;
            SDL_Rect both;
            SDL_UnionRect(&patch, &b, &both);
            if (SDL_RectEquals(&both, &patch)) continue;
            patch = both;
            grown = true;
        }
    }
    patch = Meet(patch, state.area);
    // Past half the picture, drawing it whole costs about the same.
    return static_cast<int64_t>(patch.w) * patch.h * 2 <= static_cast<int64_t>(state.area.w) * state.area.h;
}

bool Renderer::RenderLayer(Layer& state, const std::vector<const ui::Graphic*>& members, SDL_Rect area, float scale,
                           Color backdrop, const SDL_Rect* patch) {
    if (patch && (patch->w <= 0 || patch->h <= 0)) return true;
    if (!patch && (!state.texture || state.width != area.w || state.height != area.h)) {
        if (state.texture) SDL_DestroyTexture(state.texture);
        state.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        state.width = area.w;
        state.height = area.h;
    }
    state.area = area;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SetClip(nullptr);
    if (!state.texture || SDL_SetRenderTarget(renderer_, state.texture) != 0) {
        if (state.texture) SDL_DestroyTexture(state.texture);
        state.texture = nullptr;
        if (!patch)
            for (const ui::Graphic* g : members) Draw(*g);
        return false;
    }
    // Screen coordinates throughout, shifted onto the picture.
    const SDL_Rect shifted{-area.x, -area.y, area.x + area.w, area.y + area.h};
    SDL_RenderSetViewport(renderer_, &shifted);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    blend_ = 0;
    const SDL_Rect drawn = patch ? *patch : area;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &drawn);
    SDL_SetRenderDrawColor(renderer_, static_cast<uint8_t>(std::lround(backdrop.r * 255)),
                           static_cast<uint8_t>(std::lround(backdrop.g * 255)), static_cast<uint8_t>(std::lround(backdrop.b * 255)),
                           255);
    const SDL_Rect ground = Meet(state.inner, drawn);
    SDL_RenderFillRect(renderer_, &ground);

    inLayer_ = true;
    layerPixels_ = drawn;
    // (A pixel to spare round a patch: what only touches it is drawn, cut to it exactly.)
    const int spare = patch ? 1 : 0;
    layerRect_ = {static_cast<float>(drawn.x - spare) / scale, static_cast<float>(drawn.y - spare) / scale,
                  static_cast<float>(drawn.w + 2 * spare) / scale, static_cast<float>(drawn.h + 2 * spare) / scale};
    layerCutOn_ = patch != nullptr;
    layerCut_ = drawn;
    for (const ui::Graphic* g : members) Draw(*g);
    layerCutOn_ = false;
    inLayer_ = false;
    SetClip(nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    blend_ = -1;
    return true;
}

}  // namespace engine::render
