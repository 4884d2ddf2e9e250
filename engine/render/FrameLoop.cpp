/*
 * Runs one frame of play, ends play, and fingerprints the picture. PlayFrame returns false as soon
 * as the feed or a quit request says stop, and the caller then ends with EndPlay, which sends the
 * quit notification while the scenes still exist. DrawSignature walks the draw list in order and
 * mixes each placed graphic's position and, through HashLook, its appearance into one digest.
 */
#include "engine/render/FrameLoop.h"

#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/GraphicHash.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipCorners.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::render {

// The digest depends on order, so fields must be fed in a fixed sequence. A graphic of none of the
// three types below adds only its colour and tint.
void HashLook(Hasher& h, const ui::Graphic& g) {
    h.C(g.color);
    h.C(g.stateTint);
    if (const auto* image = ComponentCast<ui::Image>(&g)) {
        h.P(image->sprite.get());
        // The address alone would miss a sprite changed in place, so its version is hashed too.
        h.U(image->sprite ? image->sprite->version : 0);
        h.C(image->shadowColor);
        h.F(image->shadowBlur);
        h.F(image->shadowOffset.x);
        h.F(image->shadowOffset.y);
        // Packs the flags into separate bits: both flags set with fill method 2 give 1 | 2 | 8 =
        // 11.
        h.U(static_cast<uint64_t>(image->preserveAspect) | static_cast<uint64_t>(image->filled) << 1 |
            static_cast<uint64_t>(image->fillMethod) << 2);
        h.F(image->fillAmount);
        h.F(image->cornerRadius);
        h.C(image->outlineColor);
        h.F(image->outlineWidth);
        h.U(image->polygon.size());
        for (const Vec2& p : image->polygon) {
            h.F(p.x);
            h.F(p.y);
        }
    } else if (const auto* corners = ComponentCast<ui::ClipCorners>(&g)) {
        h.F(corners->radius);
    } else if (const auto* text = ComponentCast<ui::Text>(&g)) {
        h.S(text->text);
        // Size 24 with alignment 1 packs to 24 * 256 + 1 = 6145.
        h.U(static_cast<uint64_t>(text->SetSize()) << 8 | static_cast<uint64_t>(text->alignment));
        h.U(static_cast<uint64_t>(text->wrap) | static_cast<uint64_t>(text->richText) << 1 |
            static_cast<uint64_t>(text->bold) << 2);
        h.F(text->lineSpacing);
        h.U(static_cast<uint64_t>(static_cast<int64_t>(text->caretIndex)));
    }
}

bool PlayFrame(float dt, const std::function<bool()>& feed) {
    ui::Input::BeginFrame();
    if (feed && !feed()) return false;
    // Catches a quit requested before this frame or by the feed, so no tick runs after it.
    if (Application::quitRequested()) return false;
    Engine::Tick(dt);
    return !Application::quitRequested();
}

void EndPlay() {
    Engine::SendQuit();
    Engine::Shutdown();
}

uint64_t DrawSignature() {
    Hasher h;
    const Vec2Int screen = ui::Canvas::ScreenSize();
    // The height passes through uint32_t so that it fills only the low half and cannot disturb the
    // width above it.
    h.U(static_cast<uint64_t>(screen.x) << 32 | static_cast<uint32_t>(screen.y));
    for (const ui::Graphic* g : ui::DrawList()) {
        const GameObject* go = g->gameObject();
        const ui::RectTransform* rt = ui::RectTransform::Of(go);
        // Hashed before the rect check, so a graphic without a RectTransform still counts when it
        // enters or leaves the list.
        h.P(g);
        if (!rt) continue;
        h.R(rt->WorldRect());
        const Vec2 k = rt->WorldScale();
        h.F(k.x);
        h.F(k.y);
        const ui::Canvas* canvas = ui::Canvas::RootOf(go);
        h.F(canvas ? canvas->ScaleFactor() : ui::Canvas::DefaultScaleFactor());
        h.F(ui::CanvasGroup::EffectiveAlpha(go));
        Rect clip;
        if (ui::ScrollView::ClipRect(go, clip)) h.R(clip);
        HashLook(h, *g);
    }
    return h.h;
}

}  // namespace engine::render
