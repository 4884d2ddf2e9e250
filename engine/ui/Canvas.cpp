/*
 * Turns the screen's pixel size into a scale for each canvas, and keeps the canvases in drawing
 * order. The screen size and insets are shared by all canvases. A nested canvas takes its scale
 * from the topmost canvas above it, which remembers the result until one of its inputs changes.
 * Awake numbers and lists each canvas, and All uses the number to break ties.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
Vec2Int g_screen{540, 960};
// The window's or the offscreen target's size, which the front end keeps up to date.
const StaticReset resetScreen("Canvas.screenSize", [] { g_screen = {540, 960}; }, StaticReset::Stage::Platform);
Canvas::Insets g_insets;
uint64_t g_nextOrder = 1;

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Width and height matching blend in log space, so that halfway between a screen twice as
// wide and one twice as high lands on a scale of 1, not 1.25.
float ScaleFor(Vec2 reference, float match, Canvas::ScaleMode mode = Canvas::ScaleMode::MatchWidthOrHeight) {
    // A size of zero or less has no usable ratio or logarithm, and RectFor divides by the result,
    // so the scale falls back to 1.
    if (reference.x <= 0 || reference.y <= 0 || g_screen.x <= 0 || g_screen.y <= 0) return 1;
    // The smaller ratio lets the whole reference fit: 1536 x 2048 over 1080 x 1920 gives min(1.42,
    // 1.07), a canvas of 1440 x 1920 units.
    if (mode == Canvas::ScaleMode::Expand)
        return std::min(static_cast<float>(g_screen.x) / reference.x, static_cast<float>(g_screen.y) / reference.y);
    const float byWidth = std::log2(static_cast<float>(g_screen.x) / reference.x);
    const float byHeight = std::log2(static_cast<float>(g_screen.y) / reference.y);
    // For a 2160 x 960 screen, a 1080 x 1920 reference and a match of 0.5, the logs are 1 and -1,
    // their middle is 0 and the scale is 1.
    const float m = mathf::Clamp01(match);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

Rect RectFor(float scale) {
    return {0, 0, static_cast<float>(g_screen.x) / scale, static_cast<float>(g_screen.y) / scale};
}
}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas* root = RootOf(gameObject());
    if (!root) root = this;
    return root->OwnScale();
}

float Canvas::OwnScale() const {
    // Every input is compared on each call, so a change to a public field or to the screen size
    // takes effect without any notice to the canvas.
    ScaleMemo& m = scaleMemo_;
    if (!m.valid || m.screen != g_screen || m.reference != referenceResolution || m.match != matchWidthOrHeight ||
        m.mode != scaleMode) {
        m = {g_screen, referenceResolution, matchWidthOrHeight, scaleMode,
             ScaleFor(referenceResolution, matchWidthOrHeight, scaleMode), true};
    }
    return m.scale;
}

Rect Canvas::CanvasRect() const { return RectFor(ScaleFactor()); }

void Canvas::SetScreenSize(int width, int height) { g_screen = {width, height}; }
Vec2Int Canvas::ScreenSize() { return g_screen; }
void Canvas::SetSafeInsets(Insets screenPixels) { g_insets = screenPixels; }
Canvas::Insets Canvas::SafeInsets() { return g_insets; }

// Repeats the defaults of referenceResolution and matchWidthOrHeight, and must change along with
// them.
float Canvas::DefaultScaleFactor() { return ScaleFor(Vec2{1080, 1920}, 0); }

Rect Canvas::DefaultRect() { return RectFor(DefaultScaleFactor()); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (!c->destroyed()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->order_ < b->order_;
    });
    return out;
}

bool Canvas::IsWorld() const { return worldSpace || (renderMode == RenderMode::CameraSpace && worldCamera); }

// With overrideSorting off, one canvas anywhere above is enough to draw inside the parent's turn;
// whether that canvas is enabled is not asked.
bool Canvas::DrawsOnItsOwn() const {
    if (overrideSorting) return true;
    for (const GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::Of(const GameObject* go) { return go ? go->GetComponentInParent<Canvas>() : nullptr; }

Canvas* Canvas::RootOf(const GameObject* go) {
    Canvas* root = nullptr;
    // The walk goes on to the top instead of stopping at the first canvas, so the last one found
    // is the root.
    for (const GameObject* g = go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Awake() {
    order_ = g_nextOrder++;
    Registry().push_back(this);
    RectTransform::Ensure(gameObject());
}

void Canvas::OnDestroy() { std::erase(Registry(), this); }

}  // namespace engine::ui
