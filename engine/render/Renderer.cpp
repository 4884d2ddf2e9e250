/*
 * Puts the UI draw list on the screen through SDL, one DrawFrame call per frame. A frame finds the
 * damaged rectangle, clears it, marks graphics that an opaque fill above them will cover, and
 * passes each graphic to Draw, or a cached layer's graphics together to DrawLayer. Draw culls,
 * sets the clip and picks the image, corner or text path. These paths share the clip, the blend
 * mode, the graphic at hand and a few scratch buffers, so the order of calls matters. Opaque fills
 * noted while drawing become the covers that the next frame hides graphics under.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Scanline.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/CachedLayer.h"
#include "engine/render/Triangulate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipCorners.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {

// Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and so 128. Values outside 0
// to 1 saturate, so a tint above 1 cannot wrap round to a dark byte.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The colour's own alpha is ignored: the caller passes the one to use, usually already multiplied
// by the group's.
SDL_Color ToSdl(const Color& c, uint8_t alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), alpha}; }

// A canvas rect in whole pixels: edges are rounded one by one so that rects which meet in
// canvas units meet on screen without a seam or an overlap.
SDL_FRect ToPixels(const Rect& r, float s) {
    // At a scale of 1.5, rects at x 0 and x 1, both 1 wide, have edges 0, 1.5 and 3, which round
    // to 0, 2 and 3. They come out 2 and 1 pixels wide and meet at 2; rounding the widths instead
    // would make both 2 and overlap them.
    const float x0 = std::round(r.x * s), y0 = std::round(r.y * s);
    const float x1 = std::round((r.x + r.width) * s), y1 = std::round((r.y + r.height) * s);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that do not meet give a width or height of zero, not a negative one, so the result can be
// used as a clip that lets nothing through.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Canvas units to pixels for this object. One with no canvas above it uses the default scale, so
// callers need not check.
float PixelScale(const GameObject* go) {
    const ui::Canvas* canvas = ui::Canvas::RootOf(go);
    return canvas ? canvas->ScaleFactor() : ui::Canvas::DefaultScaleFactor();
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer), panels_(renderer) {
    SDL_RendererInfo info{};
    // Settled before the calls below, which depend on it. When SDL cannot describe the renderer,
    // software_ keeps its initial value.
    if (SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    sprites_.SetFiltering(!software_);
    InstallArtLoader();
    // With alpha baked into the text's pixels the copy needs no alpha modulation; DrawText asks
    // TextureFor which of the two it got.
    texts_.SetBakeAlpha(software_);
    // The software renderer draws straight onto the target's pixels, which stay as they are
    // until drawn over; a GPU's back buffer does not keep the last frame.
    keepsPixels_ = software_;
}

// The SDL renderer must still be alive here: destroying it first would already have freed these
// textures.
Renderer::~Renderer() {
    for (auto& [layer, state] : layers_)
        if (state.texture) SDL_DestroyTexture(state.texture);
}

// Must run from start to end in this order: screen size, damage, background, covers, graphics,
// then the caches' clean-up. Each step reads what the one before it left in the members.
void Renderer::DrawFrame() {
    int w = 0, h = 0;
    // The screen size comes first because canvas scales, and so the pixel rects below, are worked
    // out from it. If the query fails, the last known size and outputHeight_ stay in force.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
        const Vec2Int screen = ui::Canvas::ScreenSize();
        if (screen.x != w || screen.y != h) ui::Canvas::SetScreenSize(w, h);
        outputHeight_ = h;
    }
    const std::vector<ui::Graphic*> list = ui::DrawList();
    // From here on the list must keep its order and length: bounds_ and shape_ are read by
    // position in it, here and in Hidden.
    const SDL_Rect damage = Damage(list, bounds_, w, h);
    const bool whole = damage.x == 0 && damage.y == 0 && damage.w == w && damage.h == h;
    stats_.redrawn = damage;
    stats_.graphicsDrawn = 0;
    stats_.graphicsCulled = 0;
    stats_.graphicsHidden = 0;
    stats_.layersDrawn = stats_.layersReused = stats_.layersPatched = 0;
    // Turned off before SetClip, which would otherwise cut the "no clip" to an old damage rect and
    // confine the background fill to it.
    damageOn_ = false;
    SetClip(nullptr);
    // The draw blend mode is set directly on the next line, behind SetBlend's back. A value that
    // matches neither mode makes the first SetBlend of the frame reach SDL.
    blend_ = -1;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    // A whole frame leaves damageOn_ off, so clips are not cut. A partial one paints the
    // background over the damage alone and has SetClip keep every later draw outside a layer's
    // picture inside it. Empty damage touches no pixels.
    if (whole) {
        SDL_RenderClear(renderer_);
    } else if (damage.w > 0 && damage.h > 0) {
        SDL_RenderFillRect(renderer_, &damage);
        damage_ = damage;
        damageOn_ = true;
    }
    const bool any = damage.w > 0 && damage.h > 0;

    // Each cached layer's graphics, in draw order; the layer is drawn where its first one is.
    std::vector<const ui::CachedLayer*> layerOf(list.size(), nullptr);
    // Doubles as the record of what is still to be drawn: a layer's entry is erased once it has
    // been drawn, so its later graphics find nothing and are passed over.
    std::unordered_map<const ui::CachedLayer*, std::vector<const ui::Graphic*>> members;
    for (size_t i = 0; i < list.size() && any; ++i)
        if (const ui::CachedLayer* layer = ui::CachedLayer::Of(list[i]->gameObject())) {
            layerOf[i] = layer;
            members[layer].push_back(list[i]);
        }
    // With something to draw, each layer starts unseen, and those still unseen after the loop lose
    // their texture.
    for (auto& [layer, state] : layers_) state.seen = !any;  // a frame that draws nothing keeps them
    // A whole frame trusts no cover of the last one (the target may have lost its pixels).
    const std::vector<uint8_t> hidden = any && !whole ? Hidden(list, layerOf, damage) : std::vector<uint8_t>(list.size(), 0);
    // After the last swap this holds the covers of an older frame, which must not mix with the
    // ones about to be noted.
    coversNext_.clear();
    for (size_t i = 0; i < list.size() && any; ++i) {
        const ui::CachedLayer* layer = layerOf[i];
        if (!layer) {
            // Outside the damage, or under a cover, it draws into an empty clip: nothing
            // reaches the pixels, and the caches still see its textures in use.
            drawing_ = list[i];
            // With drawing_ these tell NoteCover whose fill it is being given. drawing_ goes back
            // to null after the call, so nothing drawn later is credited to this graphic.
            drawingShape_ = shape_[i];
            hidden_ = hidden[i] != 0;
            stats_.graphicsHidden += hidden[i];
            Draw(*list[i]);
            // Cleared at once, or SetClip would go on sending draws to the empty clip.
            hidden_ = false;
            drawing_ = nullptr;
            continue;
        }
        auto it = members.find(layer);
        if (it == members.end()) continue;  // drawn already, at its first graphic
        // All the layer's graphics are drawn here, at the depth of the first one. The vector
        // belongs to the map, so the entry can be erased only afterwards.
        DrawLayer(*layer, it->second);
        members.erase(it);
    }
    // A frame that draws nothing keeps the covers as they stand.
    if (any) covers_.swap(coversNext_);
    // The damage goes off first, so that the call below really lifts the clip instead of setting
    // it to the damage rect.
    damageOn_ = false;
    SetClip(nullptr);
    // A layer not drawn this frame has left the screen: its picture goes.
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        // Erasing gives back the next iterator; the one in hand is no longer valid after it.
        it = layers_.erase(it);
    }

    // The first frame that draws after a scene took another's place keeps only what it drew.
    const uint64_t builds = SceneManager::Builds();
    // scenesBuilt_ moves on only in a frame that draws. If the scene changes and the next frame
    // has no damage, the change is still noticed by the first frame that has some, and the caches
    // are not emptied by a frame that drew nothing.
    const bool newScene = any && builds != scenesBuilt_;
    if (any) scenesBuilt_ = builds;
    sprites_.EndFrame(newScene);
    texts_.EndFrame(newScene);
    panels_.EndFrame(newScene);
    stats_.panelTextures = panels_.size();
    // Meshes and last looks are kept by instance id, which says nothing about the image's
    // lifetime. The life token does, and entries whose image is gone are dropped here.
    for (auto it = polygons_.begin(); it != polygons_.end();)
        it = it->second.life.expired() ? polygons_.erase(it) : std::next(it);
    for (auto it = lastPanels_.begin(); it != lastPanels_.end();)
        it = it->second.life.expired() ? lastPanels_.erase(it) : std::next(it);
    // Counted after the EndFrame calls, so the figures show what the caches still hold.
    stats_.spriteTextures = sprites_.size();
    stats_.textTextures = texts_.size();
    stats_.textBytes = texts_.bytes();
}

// Marks the graphics whose visible part in the damage lies wholly inside one opaque fill drawn
// later. The fills are those noted last frame, moved to where their graphic is now. A graphic
// hidden by two covers side by side is still drawn, since each cover is tested alone. Needs
// bounds_ and shape_ for this very list, so it runs after Damage.
std::vector<uint8_t> Renderer::Hidden(const std::vector<ui::Graphic*>& list,
                                      const std::vector<const ui::CachedLayer*>& layerOf, const SDL_Rect& damage) const {
    std::vector<uint8_t> hidden(list.size(), 0);
    if (covers_.empty()) return hidden;
    // From the top of the list down: the covers met so far are drawn after the graphic at hand.
    std::vector<SDL_Rect> above;
    const Vec2Int screen = ui::Canvas::ScreenSize();
    for (size_t i = list.size(); i-- > 0;) {
        // Graphics in a cached layer are neither hidden nor used as covers: they are drawn into
        // the layer's picture, and NoteCover takes nothing from there.
        if (layerOf[i]) continue;
        SDL_Rect seen;
        // Only the part inside the damage has to be covered. With a damage of 0,0 50x50, a graphic
        // at 40,40 sized 100x100 shows just 40,40 10x10, and a cover of 30,30 20x20 is enough, as
        // both end at 50.
        if (!above.empty() && SDL_IntersectRect(&bounds_[i], &damage, &seen)) {
            for (const SDL_Rect& c : above)
                if (seen.x >= c.x && seen.y >= c.y && seen.x + seen.w <= c.x + c.w && seen.y + seen.h <= c.y + c.h) {
                    hidden[i] = 1;
                    break;
                }
        }
        // Looked up after the test above, so a graphic is never hidden by its own fill. A changed
        // shape means the noted fill may no longer be opaque or in the same place, so it is not
        // used.
        auto it = covers_.find(list[i]);
        if (it == covers_.end() || it->second.shape != shape_[i]) continue;
        // Where its fill lands this frame: moved with its rect, cut to its clip now.
        const GameObject* go = list[i]->gameObject();
        const ui::RectTransform* rt = ui::RectTransform::Of(go);
        if (!rt) continue;
        const float scale = PixelScale(go);
        const SDL_FRect now = ToPixels(rt->WorldRect(), scale);
        const Covering& c = it->second;
        // The fill was noted for a rect of this size. A move can be carried over by shifting it,
        // but after a resize its insets no longer hold.
        if (static_cast<int>(now.w) != c.at.w || static_cast<int>(now.h) != c.at.h) continue;
        // A fill noted at x 108 for a rect at x 100, which now stands at 140, lands at 108 + 140 -
        // 100 = 148: it keeps its inset of 8.
        SDL_Rect fill{c.fill.x + static_cast<int>(now.x) - c.at.x, c.fill.y + static_cast<int>(now.y) - c.at.y, c.fill.w,
                      c.fill.h};
        // The clip, when there is one, takes the place of the screen as the limit. It is rounded
        // to pixels as in Draw, so the cover claims no pixel that the clip would keep it from
        // painting.
        SDL_Rect within{0, 0, screen.x, screen.y};
        if (Rect clip; ui::ScrollView::ClipRect(go, clip)) {
            const SDL_FRect p = ToPixels(clip, scale);
            within = {static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w), static_cast<int>(p.h)};
        }
        if (SDL_IntersectRect(&fill, &within, &fill)) above.push_back(fill);
    }
    return hidden;
}

// Remembers a rect, in target pixels, that the graphic at hand fills with full opacity; callers
// must pass no other kind. Graphics drawn into an empty clip get here too, so a cover that is
// itself hidden or outside the damage stays known for the next frame. Fills inside a layer are
// refused, as they go to the layer's picture and not to the screen.
void Renderer::NoteCover(SDL_Rect r) {
    if (!drawing_ || inLayer_ || r.w <= 0 || r.h <= 0) return;
    // One cover per graphic: a second call replaces the first. The graphic's rect and shape are
    // stored along with it, so that Hidden can shift the fill or reject it.
    coversNext_[drawing_] = {r, drawingAt_, drawingShape_};
}

// Draws one graphic, to the screen or, when inLayer_ is set, into a layer's picture. Everything
// that could make it invisible is checked before any texture is asked for, and the clip is set
// before any path below draws.
void Renderer::Draw(const ui::Graphic& g) {
    const GameObject* go = g.gameObject();
    const ui::RectTransform* rt = ui::RectTransform::Of(go);
    if (!rt) return;
    // The state tint's alpha is folded in here, once. The paths below multiply by the graphic's
    // own alpha and must not take the tint's again from DrawnColor.
    const float group = ui::CanvasGroup::EffectiveAlpha(go) * g.stateTint.a;
    if (group <= 0) return;
    const float scale = PixelScale(go);
    const SDL_FRect at = ToPixels(rt->WorldRect(), scale);
    // NoteCover stores this rect with the fill, so it has to be set before any drawing.
    drawingAt_ = {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w), static_cast<int>(at.h)};

    // What lies wholly outside its clip rect or the screen is not drawn (nor are its text
    // textures made): a long list costs only its visible rows. Text may overflow its rect,
    // so it is given a margin of its size; turned graphics are never culled.
    Rect bounds = rt->WorldRect();
    // Text of size 20 in a 100x30 rect is tested as 140x70.
    if (const auto* text = ComponentCast<ui::Text>(&g)) {
        const float m = static_cast<float>(text->SetSize());
        bounds = {bounds.x - m, bounds.y - m, bounds.width + 2 * m, bounds.height + 2 * m};
    } else if (const auto* image = ComponentCast<ui::Image>(&g); image && image->shadowColor.a > 0) {
        // The margin is the same on all sides, taken from the larger offset: a blur of 8 with an
        // offset of (2, -6) gives 14. It may be too wide on some sides, which costs a draw but
        // never cuts a shadow.
        const float m = image->shadowBlur + std::max(std::fabs(image->shadowOffset.x), std::fabs(image->shadowOffset.y));
        bounds = {bounds.x - m, bounds.y - m, bounds.width + 2 * m, bounds.height + 2 * m};
    }
    // The bounds are those of the unturned rect, which say too little about where a turned graphic
    // ends up.
    const bool turned = !rt->WorldTurn().identity;
    // Rects that only touch count as outside, since they share no area.
    auto outside = [&](const Rect& r) {
        return bounds.x >= r.x + r.width || bounds.x + bounds.width <= r.x || bounds.y >= r.y + r.height ||
               bounds.y + bounds.height <= r.y;
    };
    const Vec2Int screen = ui::Canvas::ScreenSize();
    // Bounds are in canvas units, so the screen is brought to them: 1080 pixels at a scale of 1.5
    // are 720 units.
    const Rect screenRect{0, 0, static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};

    Rect clip;
    bool clipped = ui::ScrollView::ClipRect(go, clip);
    if (inLayer_) {
        // Into a layer's picture: its part replaces the clip above the layer; a clip inside
        // the layer still applies.
        const bool inner = clipped && !(layerClipped_ && clip.x == layerClip_.x && clip.y == layerClip_.y &&
                                        clip.width == layerClip_.width && clip.height == layerClip_.height);
        clip = inner ? Intersect(clip, layerRect_) : layerRect_;
        clipped = true;
    }
    if (clipped) {
        if (!turned && outside(clip)) {
            ++stats_.graphicsCulled;
            return;
        }
        const SDL_FRect p = ToPixels(clip, scale);
        const SDL_Rect r{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w), static_cast<int>(p.h)};
        // A clip thinner than a pixel can round to nothing even though the cull test passed.
        if (r.w <= 0 || r.h <= 0) return;  // scrolled entirely out of view
        SetClip(&r);
    } else {
        if (!turned && outside(screenRect)) {
            ++stats_.graphicsCulled;
            return;
        }
        SetClip(nullptr);
    }

    if (const auto* image = ComponentCast<ui::Image>(&g)) {
        DrawImage(*image, *rt, scale, group);
    } else if (const auto* corners = ComponentCast<ui::ClipCorners>(&g)) {
        DrawCorners(*corners, *rt, scale, group);
    } else if (const auto* text = ComponentCast<ui::Text>(&g)) {
        const uint8_t alpha = Byte(text->color.a * group);
        DrawText(*text, *rt, scale, alpha);
        // The caret comes after the text so that it lies on top of it.
        if (text->caretIndex >= 0) DrawCaret(*text, *rt, scale, alpha);
    } else {
        // A kind of graphic with no path here is not counted as drawn.
        return;
    }
    ++stats_.graphicsDrawn;
}

// Takes the clip a caller wants, null for none, cuts it to what may be touched now, and tells SDL
// only when the result changes. Hidden graphics come first, then the damage, then the cut of a
// layer's picture; inside a layer the first two do not apply.
void Renderer::SetClip(const SDL_Rect* clip) {
    // While a frame redraws only its damage, every clip is cut to it (a layer's own picture
    // is drawn whole).
    SDL_Rect cut;
    if (hidden_ && !inLayer_) {
        // One pixel off the target: draws go through as usual but change nothing on it.
        cut = SDL_Rect{-2, -2, 1, 1};
        clip = &cut;
    } else if (damageOn_ && !inLayer_) {
        // Three outcomes: no clip asked for gives the damage rect, a clip that meets it gives the
        // overlap, and one that misses it gives the rect off the target.
        if (!clip || !SDL_IntersectRect(clip, &damage_, &cut)) cut = clip ? SDL_Rect{-2, -2, 1, 1} : damage_;
        clip = &cut;
    } else if (inLayer_ && layerCutOn_) {
        // (A picture's own pixels: an empty rect at the cut, not one off its edge.)
        if (!clip || !SDL_IntersectRect(clip, &layerCut_, &cut)) cut = clip ? SDL_Rect{layerCut_.x, layerCut_.y, 0, 0} : layerCut_;
        clip = &cut;
    }
    if (!clip) {
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return;
    }
    // Relies on clip_ and clipOn_ matching what SDL has, so code that changes SDL's clip directly
    // must bring them into step.
    if (clipOn_ && clip_.x == clip->x && clip_.y == clip->y && clip_.w == clip->w && clip_.h == clip->h) return;
    SDL_RenderSetClipRect(renderer_, clip);
    // Stored by value, because clip may point at the local cut.
    clip_ = *clip;
    clipOn_ = true;
}

// Covers fills drawn with the draw colour; textures carry their own blend mode. FillMesh and
// FillSpans read blend_ to choose how to fill, so it must be called before them and not after.
void Renderer::SetBlend(bool blend) {
    // Opaque shapes skip blending: it is most of the cost of the software renderer.
    const int mode = blend ? 1 : 0;
    if (blend_ == mode) return;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    blend_ = mode;
}

// Draws a texture into dst, which is given as if nothing were turned. When the placement is
// turned, dst is carried round with the rect it belongs to; otherwise this is a plain copy.
void Renderer::Copy(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, const Placement& at) {
    if (!at.turned) {
        SDL_RenderCopyF(renderer_, texture, src, &dst);
        return;
    }
    // Turned about the drawn centre of the rect; dst keeps its offset from the rect's centre.
    const float ox = dst.x + dst.w / 2 - (at.rect.x + at.rect.w / 2), oy = dst.y + dst.h / 2 - (at.rect.y + at.rect.h / 2);
    const float rad = at.angle * 3.14159265f / 180.0f;
    // With y pointing down this turns clockwise, as SDL does: at 90 degrees an offset of (10, 0)
    // becomes (0, 10), so a piece to the right of the centre ends up below it.
    const float cx = at.centre.x + std::cos(rad) * ox - std::sin(rad) * oy;
    const float cy = at.centre.y + std::sin(rad) * ox + std::cos(rad) * oy;
    // SDL turns about the middle of the target rect when given no centre. Moving that middle first
    // and turning the piece there amounts to turning it about the centre of the whole rect.
    const SDL_FRect to{cx - dst.w / 2, cy - dst.h / 2, dst.w, dst.h};
    if (clipOn_) {
        // The software renderer turns the whole texture before it clips: a turned copy with
        // nothing in the clip (outside the damage, under a cover) is not made at all.
        const float r = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2 + 2;
        if (cx + r <= static_cast<float>(clip_.x) || cx - r >= static_cast<float>(clip_.x + clip_.w) ||
            cy + r <= static_cast<float>(clip_.y) || cy - r >= static_cast<float>(clip_.y + clip_.h))
            return;
    }
    SDL_RenderCopyExF(renderer_, texture, src, &to, at.angle, nullptr, SDL_FLIP_NONE);
}

// Draws the image as a cached panel; false means no texture could be had and the caller must draw
// it in a plainer way. The group's alpha stays out of the look and is applied to the texture
// instead, so a fade does not make a new panel for each step.
bool Renderer::DrawPanel(const ui::Image& image, const Placement& at, float scale, float k, Color color, float group) {
    PanelLook look;
    // at.rect comes from ToPixels and already holds whole numbers, so the cast drops nothing.
    look.width = static_cast<int>(at.rect.w);
    look.height = static_cast<int>(at.rect.h);
    look.radius = image.cornerRadius * scale * k;
    look.fill = ToSdl(color, Byte(color.a));
    if (image.outlineWidth > 0 && image.outlineColor.a > 0) {
        // A rim that is wanted at all is at least a pixel wide, however small the scale.
        look.rim = std::max(1.0f, image.outlineWidth * scale * k);
        look.rimColor = ToSdl(image.outlineColor, Byte(image.outlineColor.a));
    }
    if (image.shadowColor.a > 0) {
        look.shadow = ToSdl(image.shadowColor, Byte(image.shadowColor.a));
        look.shadowBlur = image.shadowBlur * scale * k;
        // Offsets are rounded to whole pixels, as the look stores them in integers.
        look.shadowX = static_cast<int>(std::lround(image.shadowOffset.x * scale * k));
        look.shadowY = static_cast<int>(std::lround(image.shadowOffset.y * scale * k));
    }
    // Blending a texture is the dearest thing the software renderer does: there a panel is
    // kept as parts, its flat middle filled and only its edges, rim, corners and shadow blitted.
    look.parts = software_ && !at.turned;
    // Remembers what this image was drawn with last, so that the cache can mark the old size as
    // passing while a panel grows. A new entry, or one left by an image that is gone, has an
    // expired token, and then no earlier look is passed.
    LastPanel& last = lastPanels_[image.instanceId()];
    const bool drawnBefore = !last.life.expired();
    const PanelCache::Entry* e = panels_.Get(look, drawnBefore ? &last.look : nullptr);
    // Written only after Get, which was handed a pointer to the old look in this same entry.
    last = {look, image.lifeToken()};
    if (!e) return false;
    const uint8_t alpha = Byte(group);
    // The texture is shared by all panels with the same look, so its alpha is set anew before each
    // use.
    SDL_SetTextureAlphaMod(e->texture, alpha);
    const float m = static_cast<float>(e->margin);
    // The shadow's margin lies outside the panel's rect: with a margin of 6, a panel at x 50 has
    // its texture at 44.
    const SDL_FRect whole{at.rect.x - m, at.rect.y - m, static_cast<float>(e->width), static_cast<float>(e->height)};
    if (e->inner.w > 0 && e->inner.h > 0) {
        DrawPanelParts(*e, whole, alpha);
        return true;
    }
    Copy(e->texture, nullptr, whole, at);
    return true;
}

// Puts together a panel kept as parts: two bands copied from the texture, two sides filled column
// by column, and the middle filled with one colour. The parts do not overlap, which matters for a
// translucent panel, where an overlap would blend twice.
void Renderer::DrawPanelParts(const PanelCache::Entry& e, SDL_FRect whole, uint8_t alpha) {
    // Whole pixels from where the software renderer would have put the whole texture, so the
    // parts meet exactly.
    const int bx = static_cast<int>(whole.x), by = static_cast<int>(whole.y);
    const SDL_Rect& in = e.inner;
    // The texture stacks the top band, the bottom band and then the single side row. For a height
    // of 100 with inner.y 12 and inner.h 76, below is 12 and the side row is row 24.
    const int below = e.height - in.y - in.h, row = in.y + below;  // the straight row, in the texture
    const int right = e.width - in.x - in.w;
    struct Part {
        SDL_Rect from;
        SDL_Rect to;  // in the panel's pixels
    };
    // Source in the texture on the left, place in the panel on the right. The bottom band sits
    // directly under the top one in the texture but below the flat middle in the panel.
    const Part parts[4] = {{{0, 0, e.width, in.y}, {0, 0, e.width, in.y}},
                           {{0, in.y, e.width, below}, {0, in.y + in.h, e.width, below}},
                           {{0, row, in.x, 1}, {0, in.y, in.x, in.h}},  // one row, stretched down the side
                           {{in.x + in.w, row, right, 1}, {in.x + in.w, in.y, right, in.h}}};
    for (const Part& part : parts) {
        if (part.to.w <= 0 || part.to.h <= 0) continue;
        SDL_Rect to{bx + part.to.x, by + part.to.y, part.to.w, part.to.h};
        SDL_Rect from = part.from;
        // Only the sides turn one row into many. When the middle is a single row high they need no
        // stretching and are copied like the bands.
        if (from.h == 1 && to.h > 1) {
            DrawColumns(e, from.x, to, alpha);
            continue;
        }
        const SDL_FRect dst{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)};
        SDL_RenderCopyF(renderer_, e.texture, &from, &dst);
    }
    const uint32_t p = e.innerPixel;
    // The pixel's alpha times the group's, rounded down: 200 at a group alpha of 128 gives 100.
    // Only 255 times 255 stays at 255, so a fading panel is blended and not noted as a cover.
    const uint8_t a = static_cast<uint8_t>((p >> 24) * alpha / 255);
    if (a == 0) return;
    SetBlend(a < 255);
    SDL_SetRenderDrawColor(renderer_, static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), a);
    const SDL_FRect fill{static_cast<float>(bx + in.x), static_cast<float>(by + in.y), static_cast<float>(in.w),
                         static_cast<float>(in.h)};
    SDL_RenderFillRectF(renderer_, &fill);
    // Only the middle is claimed; the bands and sides may hold shadow and soft edges that show
    // what is beneath.
    if (a == 255) NoteCover({bx + in.x, by + in.y, in.w, in.h});
}

// Draws one side of a panel from e.row. fromX counts columns from the left of the whole panel,
// margin included, and to is the side's place on the target.
void Renderer::DrawColumns(const PanelCache::Entry& e, int fromX, SDL_Rect to, uint8_t alpha) {
    // Each column of a side is one colour from top to bottom: a fill per run of like columns
    // blends as SDL's blit of the row stretched down would, at the cost of a fill.
    for (int x = 0; x < to.w;) {
        // Like neighbours are gathered into one fill: three columns of one colour and then another
        // make a fill 3 wide and one 1 wide. The comparison takes in alpha, so a shadow's fading
        // columns stay apart.
        const uint32_t p = e.row[static_cast<size_t>(fromX + x)];
        int n = 1;
        while (x + n < to.w && e.row[static_cast<size_t>(fromX + x + n)] == p) ++n;
        const uint8_t a = static_cast<uint8_t>((p >> 24) * alpha / 255);
        // Columns with no alpha left are passed over, but x still moves on past them below.
        if (a > 0) {
            SetBlend(a < 255);
            SDL_SetRenderDrawColor(renderer_, static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                   static_cast<uint8_t>(p), a);
            const SDL_FRect fill{static_cast<float>(to.x + x), static_cast<float>(to.y), static_cast<float>(n),
                                 static_cast<float>(to.h)};
            SDL_RenderFillRectF(renderer_, &fill);
        }
        x += n;
    }
}

// Paints the four caps that round off a clipped rect, all cut from one small cached panel painted
// outside its rounded shape. Only the caps are drawn; the area between them is left alone.
void Renderer::DrawCorners(const ui::ClipCorners& corners, const ui::RectTransform& rt, float scale, float group) {
    Color color = corners.DrawnColor();
    color.a = corners.color.a;  // the state tint's alpha is in `group` already
    if (Byte(color.a * group) == 0 || corners.radius <= 0) return;
    Placement at;
    at.rect = ToPixels(rt.WorldRect(), scale);
    if (at.rect.w <= 0 || at.rect.h <= 0) return;
    // The centre is turned in canvas units and then scaled, since the turn is defined in canvas
    // units. DrawImage and DrawText build their placements in the same way.
    if (const ui::RectTransform::Turn turn = rt.WorldTurn(); !turn.identity) {
        at.turned = true;
        at.angle = turn.degrees;
        const Rect wr = rt.WorldRect();
        const Vec2 c = turn.Apply({wr.x + wr.width / 2, wr.y + wr.height / 2});
        at.centre = {c.x * scale, c.y * scale};
    }
    // Whole pixels across, as a panel is drawn, so that the caps meet a panel's own corners.
    const int w = static_cast<int>(at.rect.w), h = static_cast<int>(at.rect.h);
    // No more than half of either side, so that opposite caps do not run into each other: a radius
    // of 20 on a 100x30 rect becomes 15.
    const float r = std::min({corners.radius * scale * rt.WorldScale().x, w / 2.0f, h / 2.0f});
    const int n = static_cast<int>(std::ceil(r));
    if (n <= 0) return;
    PanelLook look;
    // Just large enough for four quarters: a radius of 7.5 gives n = 8 and a 16x16 panel. The
    // rect's size is not part of the look, so rects of different sizes share it when radius and
    // colour agree.
    look.width = look.height = 2 * n;
    look.radius = r;
    look.fill = ToSdl(color, Byte(color.a));
    look.outside = true;
    const PanelCache::Entry* e = panels_.Get(look);
    if (!e) return;
    SDL_SetTextureAlphaMod(e->texture, Byte(group));
    const float fn = static_cast<float>(n);
    const float xs[2] = {at.rect.x, at.rect.x + static_cast<float>(w - n)};
    const float ys[2] = {at.rect.y, at.rect.y + static_cast<float>(h - n)};
    for (int i = 0; i < 4; ++i) {
        // The low bit picks left or right and the high bit top or bottom, so i = 2 is the bottom
        // left. The same pair picks the quarter in the texture and the corner on screen.
        const int col = i & 1, row = i >> 1;
        const SDL_Rect src{col * n, row * n, n, n};
        Copy(e->texture, &src, {xs[col], ys[row], fn, fn}, at);
    }
}

// Picks the way an image is drawn, the first that fits: polygon, sprite, cached panel, then a
// plain fill in full or in part. A polygon therefore wins over a sprite, and a sprite over the
// panel look.
void Renderer::DrawImage(const ui::Image& image, const ui::RectTransform& rt, float scale, float group) {
    // The state tint's alpha is in `group` already.
    Color color = image.DrawnColor();
    color.a = image.color.a;
    const uint8_t alpha = Byte(color.a * group);
    const uint8_t outlineAlpha = image.outlineWidth > 0 ? Byte(image.outlineColor.a * group) : 0;
    // A shadow alone is reason enough to go on, even under a fill and outline that are fully
    // transparent.
    if (alpha == 0 && outlineAlpha == 0 && image.shadowColor.a <= 0) return;
    const ui::RectTransform::Turn turn = rt.WorldTurn();
    if (!image.polygon.empty()) {
        DrawPolygon(image, rt, scale, alpha, outlineAlpha);
        return;
    }
    Placement at;
    at.rect = ToPixels(rt.WorldRect(), scale);
    if (at.rect.w <= 0 || at.rect.h <= 0) return;
    if (!turn.identity) {
        at.turned = true;
        at.angle = turn.degrees;
        const Rect wr = rt.WorldRect();
        const Vec2 c = turn.Apply({wr.x + wr.width / 2, wr.y + wr.height / 2});
        at.centre = {c.x * scale, c.y * scale};
    }
    SDL_FRect r = at.rect;
    // Radii and rims are single lengths, so they follow the horizontal scale alone.
    const float k = rt.WorldScale().x;
    if (image.sprite) {
        if (alpha > 0) {
            if (at.turned || image.sprite->sliced()) {
                const SpriteCache::Entry* e = sprites_.Get(image.sprite);
                if (!e) return;
                const SDL_Color c = ToSdl(color, alpha);
                // Nine pieces are drawn only when upright; a turned sprite, sliced or not, is
                // copied whole.
                if (image.sprite->sliced() && !at.turned) {
                    DrawSliced(image, r, c);
                } else {
                    SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(e->texture, c.a);
                    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
                    SDL_FRect dst = r;
                    if (image.preserveAspect) {
                        const float sw = static_cast<float>(image.sprite->width), sh = static_cast<float>(image.sprite->height);
                        // The smaller ratio lets the sprite fit both ways: 50x50 in a rect of
                        // 200x100 gives 2, so it is drawn 100x100 with 50 pixels free on either
                        // side.
                        const float f = std::min(dst.w / sw, dst.h / sh);
                        dst = {dst.x + (dst.w - sw * f) / 2, dst.y + (dst.h - sh * f) / 2, sw * f, sh * f};
                    }
                    Copy(e->texture, nullptr, dst, at);
                }
            } else {
                DrawSprite(image, r, alpha);
            }
        }
        DrawRectOutline(image, r, scale, outlineAlpha);
        return;
    }
    const bool partial = image.filled && image.fillAmount < 1;
    // A turned plain rect goes this way too, since SDL's rect fill cannot turn while a texture
    // copy can.
    const bool panel = image.cornerRadius > 0 || image.outlineWidth > 0 || image.shadowColor.a > 0 || at.turned;
    // A partly filled image stays out of the panel cache and is filled directly below. When the
    // panel cannot be made, control falls through to the same plain fill.
    if (panel && !partial) {
        if (DrawPanel(image, at, scale, k, color, group)) return;
    }
    if (alpha == 0) {
        DrawRectOutline(image, r, scale, outlineAlpha);
        return;
    }

    const SDL_Color c = ToSdl(color, alpha);
    // Set before the fills below: the rounded one reads blend_ to choose its spans.
    SetBlend(alpha < 255);
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.filled) {
        if (fill <= 0) return;
        if (image.fillMethod == ui::Image::FillMethod::Radial360) {
            scratch_.Clear();
            AppendRadialFill(scratch_, r, fill, c);
            scratch_.Draw(renderer_);
            DrawRectOutline(image, r, scale, outlineAlpha);
            return;
        }
        if (image.fillMethod == ui::Image::FillMethod::Horizontal) {
            r.w = std::round(r.w * fill);
        } else {
            // Vertical fills grow from the bottom: a height of 40 at 0.25 leaves 10 pixels,
            // starting 30 lower. Horizontal ones keep the left edge.
            const float h = std::round(r.h * fill);
            r.y += r.h - h;
            r.h = h;
        }
    }
    const float radius = image.cornerRadius * scale * k;
    // A radius under half a pixel would not show, so the cheaper rect fill is used.
    if (radius >= 0.5f) {
        RoundedRectRing(r, radius, ring_);
        FillRing(ring_, nullptr, c);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        // Whole pixels as the software renderer fills them.
        if (c.a == 255 && !at.turned)
            NoteCover({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)});
    }
    DrawRectOutline(image, r, scale, outlineAlpha);
}

// Nine pieces: corners at their own size, edges stretched along, the middle both ways.
void Renderer::DrawSliced(const ui::Image& image, SDL_FRect dst, SDL_Color c) {
    const ui::Sprite& s = *image.sprite;
    const SpriteCache::Entry* e = sprites_.Get(image.sprite);
    if (!e) return;
    SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->texture, c.a);
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    // Borders shrink together when the rect is smaller than the two of them.
    const float fx = std::min(1.0f, dst.w / static_cast<float>(std::max(1, s.borderLeft + s.borderRight)));
    const float fy = std::min(1.0f, dst.h / static_cast<float>(std::max(1, s.borderTop + s.borderBottom)));
    const int sx[4] = {0, s.borderLeft, s.width - s.borderRight, s.width};
    const int sy[4] = {0, s.borderTop, s.height - s.borderBottom, s.height};
    // Each inner edge is rounded once and shared by the pieces on both sides of it, so they meet
    // without a gap.
    const float dx[4] = {dst.x, std::round(dst.x + static_cast<float>(s.borderLeft) * fx),
                         std::round(dst.x + dst.w - static_cast<float>(s.borderRight) * fx), dst.x + dst.w};
    const float dy[4] = {dst.y, std::round(dst.y + static_cast<float>(s.borderTop) * fy),
                         std::round(dst.y + dst.h - static_cast<float>(s.borderBottom) * fy), dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            const SDL_FRect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // A border of zero, or a rect too small for a middle, leaves pieces with no area.
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_RenderCopyF(renderer_, e->texture, &src, &to);
        }
}

// Draws the src part of a baked sprite as fills, for one whose rows are each a single colour. An
// entry in b.rows starts a run that lasts until the next entry's row, so the entries have to be in
// ascending order.
void Renderer::DrawRows(const SpriteCache::Baked& b, SDL_Rect src, SDL_FRect to) {
    // Whole pixels where the software renderer puts an unscaled copy, so that the fills are
    // that copy's pixels.
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y), w = static_cast<int>(to.w);
    if (w <= 0 || src.h <= 0) return;
    // The stored colour is written as it is, with no blending with what lies beneath.
    SetBlend(false);
    const int end = src.y + src.h;
    for (size_t i = 0; i < b.rows.size(); ++i) {
        const int from = std::max(b.rows[i].row, src.y);
        // The last run has no successor and ends with src. With runs starting at 0, 10 and 30 and
        // src covering rows 5 to 25, the fills are rows 5 to 10 and 10 to 25; the third starts
        // past the end and is skipped.
        const int until = std::min(i + 1 < b.rows.size() ? b.rows[i + 1].row : end, end);
        if (until <= from) continue;
        const uint32_t c = b.rows[i].argb;
        SDL_SetRenderDrawColor(renderer_, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                               static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24));
        const SDL_FRect run{static_cast<float>(x), static_cast<float>(y + from - src.y), static_cast<float>(w),
                            static_cast<float>(until - from)};
        SDL_RenderFillRectF(renderer_, &run);
    }
}

// Draws an upright sprite that is not sliced, whole or in part. The software renderer copies a
// version baked at the drawn size and tint; otherwise the sprite's own texture is scaled and
// tinted as it is copied.
void Renderer::DrawSprite(const ui::Image& image, SDL_FRect dst, uint8_t alpha) {
    const ui::Sprite& sprite = *image.sprite;
    const float sw = static_cast<float>(sprite.width), sh = static_cast<float>(sprite.height);
    // Both are divided by below.
    if (sw <= 0 || sh <= 0) return;
    if (image.preserveAspect) {
        const float k = std::min(dst.w / sw, dst.h / sh);
        const float w = std::round(sw * k), h = std::round(sh * k);
        dst = {std::round(dst.x + (dst.w - w) / 2), std::round(dst.y + (dst.h - h) / 2), w, h};
    }
    const SDL_Color c = ToSdl(image.DrawnColor(), alpha);
    const float fill = image.filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0) return;
    const bool radial = image.filled && image.fillMethod == ui::Image::FillMethod::Radial360;

    if (software_ && !radial) {
        // A copy at the drawn size with the tint in: a plain blit, the software fast path.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        // Size and tint, alpha included, are all in the baked pixels, so no modulation is set on
        // this path.
        const SpriteCache::Baked* b = sprites_.GetBaked(image.sprite, w, h, c);
        if (!b) return;
        SDL_Rect src{0, 0, w, h};
        if (image.filled && image.fillMethod == ui::Image::FillMethod::Horizontal) {
            src.w = static_cast<int>(std::lround(static_cast<float>(w) * fill));
        } else if (image.filled && image.fillMethod == ui::Image::FillMethod::Vertical) {
            // The baked copy is as large as the drawn rect, so one cut serves as source and target
            // alike. The lower rows are kept: at a height of 40 and a fill of 0.25, src.y is 30.
            src.h = static_cast<int>(std::lround(static_cast<float>(h) * fill));
            src.y = h - src.h;
        }
        const SDL_FRect to{dst.x + static_cast<float>(src.x), dst.y + static_cast<float>(src.y),
                           static_cast<float>(src.w), static_cast<float>(src.h)};
        if (!b->rows.empty()) {
            DrawRows(*b, src, to);
            return;
        }
        SDL_RenderCopyF(renderer_, b->texture, &src, &to);
        return;
    }

    const SpriteCache::Entry* e = sprites_.Get(image.sprite);
    if (!e) return;
    SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->texture, c.a);
    // Set on every draw, because DrawImage and DrawSliced leave the same texture blending.
    // Blending is skipped only when both the sprite and the alpha are fully opaque.
    SDL_SetTextureBlendMode(e->texture, e->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (radial) {
        scratch_.Clear();
        AppendRadialFill(scratch_, dst, fill, c);
        scratch_.Draw(renderer_, e->texture);
        return;
    }
    SDL_Rect src{0, 0, sprite.width, sprite.height};
    if (image.filled && image.fillMethod == ui::Image::FillMethod::Horizontal) {
        // Source and target are cut by the same fraction, so the picture is uncovered and not
        // squeezed. At least one source column is kept, so a very small fill does not ask for an
        // empty source.
        src.w = std::max(1, static_cast<int>(std::lround(sw * fill)));
        dst.w = std::round(dst.w * fill);
    } else if (image.filled && image.fillMethod == ui::Image::FillMethod::Vertical) {
        const int h = std::max(1, static_cast<int>(std::lround(sh * fill)));
        src.y = sprite.height - h;
        src.h = h;
        const float dh = std::round(dst.h * fill);
        dst.y += dst.h - dh;
        dst.h = dh;
    }
    SDL_RenderCopyF(renderer_, e->texture, &src, &dst);
}

// Triangulates a polygon once and keeps the result until its points change. The indices refer to
// points by position, so they stay good when the image moves, scales or turns. An expired token
// marks a new entry or one left by an image that is gone, and both are built afresh.
const Renderer::PolygonMesh& Renderer::MeshFor(const ui::Image& image) {
    PolygonMesh& m = polygons_[image.instanceId()];
    if (m.life.expired() || m.polygon != image.polygon) {
        m.polygon = image.polygon;
        const auto tris = Triangulate(image.polygon);
        m.indices.assign(tris.begin(), tris.end());
        m.life = image.lifeToken();
    }
    return m;
}

void Renderer::DrawPolygon(const ui::Image& image, const ui::RectTransform& rt, float scale, uint8_t alpha,
                           uint8_t outlineAlpha) {
    const PolygonMesh& mesh = MeshFor(image);
    const Vec2 origin = rt.LocalToWorld({0, 0});
    const Vec2 k = rt.WorldScale();
    const ui::RectTransform::Turn turn = rt.WorldTurn();
    // Filled in the polygon's own point order, on which the mesh's indices depend. Points are
    // scaled about the local origin, turned in canvas units and only then brought to pixels.
    ring_.clear();
    for (const Vec2& p : image.polygon) {
        const Vec2 w = turn.Apply({origin.x + p.x * k.x, origin.y + p.y * k.y});
        ring_.push_back({w.x * scale, w.y * scale});
    }

    // A polygon that gave no triangles has no fill but can still have its outline.
    if (alpha > 0 && !mesh.indices.empty()) {
        SetBlend(alpha < 255);
        FillRing(ring_, &mesh.indices, ToSdl(image.DrawnColor(), alpha));
    }
    if (outlineAlpha > 0) {
        scratch_.Clear();
        // The outline has one width, so uneven scales are averaged: a width of 2 at a scale of 1.5
        // and world scales of 1 and 3 gives 6 pixels.
        AppendOutline(scratch_, ring_, std::max(1.0f, image.outlineWidth * scale * (k.x + k.y) / 2),
                      ToSdl(image.outlineColor, outlineAlpha));
        SetBlend(outlineAlpha < 255);
        FillMesh(scratch_);
    }
}

// Fills a closed ring of pixel points in one colour; the caller sets the blend mode first. The
// software path works from the ring alone and ignores the triangles. The other path takes a ring
// without triangles to be convex, so a concave one must bring its own.
void Renderer::FillRing(const std::vector<SDL_FPoint>& ring, const std::vector<int>* triangles, SDL_Color c) {
    if (software_) {
        spans_.clear();
        // Rows outside the target are not worth computing: the limit is the layer's picture while
        // drawing into one, and the output's height otherwise.
        if (inLayer_) PolygonSpans(ring, layerPixels_.y, layerPixels_.y + layerPixels_.h, spans_);
        else PolygonSpans(ring, 0, outputHeight_, spans_);
        FillSpans(c);
        return;
    }
    scratch_.Clear();
    if (triangles) {
        for (const SDL_FPoint& p : ring) scratch_.Add(p.x, p.y, c);
        // The indices fit because scratch_ was just cleared and holds the ring's points in order.
        scratch_.indices = *triangles;
    } else {
        AppendConvexFill(scratch_, ring, c);
    }
    scratch_.Draw(renderer_);
}

// Overwrites ring_ and scratch_, so it has to come after the fill that used them. An alpha of zero
// means no outline, which lets callers call it without checking.
void Renderer::DrawRectOutline(const ui::Image& image, SDL_FRect r, float scale, uint8_t a) {
    if (a == 0) return;
    ring_.assign({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}});
    scratch_.Clear();
    AppendOutline(scratch_, ring_, std::max(1.0f, image.outlineWidth * scale), ToSdl(image.outlineColor, a));
    SetBlend(a < 255);
    FillMesh(scratch_);
}

void Renderer::FillMesh(const Mesh& mesh) {
    if (mesh.empty()) return;
    if (!software_) {
        mesh.Draw(renderer_);
        return;
    }
    // The software path fills the whole mesh with the first vertex's colour, so it suits only
    // meshes of one colour.
    const SDL_Color c = mesh.vertices.front().color;
    // Either the colour covers fully or blending is off. Both blend_ and the colour must therefore
    // be settled before the spans are made.
    const bool opaque = c.a == 255 || blend_ == 0;
    spans_.clear();
    if (inLayer_) MeshSpans(mesh.vertices, mesh.indices, layerPixels_.y, layerPixels_.y + layerPixels_.h, opaque, spans_);
    else MeshSpans(mesh.vertices, mesh.indices, 0, outputHeight_, opaque, spans_);
    FillSpans(c);
}

// Sends the gathered spans to SDL in a single call, using whatever blend mode is in force.
void Renderer::FillSpans(SDL_Color c) {
    if (spans_.empty()) return;
    if (blend_ == 0) CutForFill(spans_);  // a blended fill takes no streaming stores
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

// Draws a text block from the cache, made at the canvas scale. Nothing is cached or drawn for
// empty or fully transparent text.
void Renderer::DrawText(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha) {
    if (text.text.empty() || alpha == 0) return;
    const Rect local = rt.LocalRect();
    const TextCache::Block& block = texts_.Get(text, {local.width, local.height}, scale);
    if (!block.texture) return;
    const Vec2 o = rt.LocalToWorld(block.origin);
    const Vec2 k = rt.WorldScale();
    // The block's size is in pixels already and takes only the object's own scale, while its
    // origin is in canvas units and takes the canvas scale. The corner is rounded so that glyphs
    // keep to the pixel grid.
    const SDL_FRect dst{std::round(o.x * scale), std::round(o.y * scale), static_cast<float>(block.width) * k.x,
                        static_cast<float>(block.height) * k.y};
    bool modulate = false;
    // TextureFor is not told which block is meant, so it has to follow the Get above with no other
    // text asked for in between.
    SDL_Texture* texture = texts_.TextureFor(alpha, modulate);
    if (!texture) return;
    // Where the alpha is already in the pixels the texture is drawn at 255; modulating as well
    // would fade it twice.
    SDL_SetTextureAlphaMod(texture, modulate ? alpha : 255);
    const ui::RectTransform::Turn turn = rt.WorldTurn();
    if (turn.identity) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else {
        Placement at;
        const Rect wr = rt.WorldRect();
        // The turn is about the centre of the text's rect, not of the block, so text aligned to
        // one side swings round with its rect.
        at.rect = ToPixels(wr, scale);
        at.turned = true;
        at.angle = turn.degrees;
        const Vec2 c = turn.Apply({wr.x + wr.width / 2, wr.y + wr.height / 2});
        at.centre = {c.x * scale, c.y * scale};
        Copy(texture, nullptr, dst, at);
    }
    TextMeasure::SetScale(scale);  // measurements between frames follow the last canvas drawn
}

// Draws the caret as a plain bar in the text's colour, or nothing when CaretRect has no place for
// it.
void Renderer::DrawCaret(const ui::Text& text, const ui::RectTransform& rt, float scale, uint8_t alpha) {
    Rect local;
    if (alpha == 0 || !text.CaretRect(local)) return;
    const Vec2 top = rt.LocalToWorld({local.x, local.y});
    const Vec2 k = rt.WorldScale();
    // The width follows the font: size 24 at a scale of 1.5 gives 2.88, rounded to 3. It stays at
    // least a pixel wide so that small text keeps a visible caret.
    const float w = std::max(1.0f, std::round(static_cast<float>(text.fontSize) * 0.08f * scale * k.x));
    // The bar is centred on the caret's position, so half its width lies on each side of the gap
    // between letters.
    const SDL_FRect bar{std::round(top.x * scale - w / 2), std::round(top.y * scale), w, std::round(local.height * k.y * scale)};
    const Color c = text.DrawnColor();
    SetBlend(alpha < 255);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), alpha);
    SDL_RenderFillRectF(renderer_, &bar);
}

}  // namespace engine::render
