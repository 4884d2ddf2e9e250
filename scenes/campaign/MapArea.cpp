/*
 * Builds the map's canvas, with a sea gradient behind a land area of fixed design size. MapFit
 * scales that area into the room between the bars and checks the fit again on every late update,
 * writing the transform only when the result changes. MapArea returns the area, so whatever is
 * placed in it moves and scales with it.
 */
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Art.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Theme.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;

namespace {

// Scales the map into the room between the bars at any screen shape, keeping its aspect, and
// follows the screen when it turns.
class MapFit : public Component {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit() {
        auto* rt = RectTransform::Of(gameObject());
        if (!rt) return;
        const Rect screen = rt->ParentRect();
        const Canvas::Insets unsafe = Canvas::SafeInsets();
        // Dividing the insets by the canvas scale brings them into the units of the metrics;
        // without a canvas they are used as they are.
        const float k = Canvas::RootOf(gameObject()) ? Canvas::RootOf(gameObject())->ScaleFactor() : 1;
        // The larger of the fixed margin and the device inset wins. With small insets the top
        // takes 96 + 208 = 304 and the bottom 64 + 128 = 192, each plus a gap, so a height of 1920
        // leaves 1424 less two gaps.
        const float top = std::max(metrics::kSafeTop, unsafe.top / k) + metrics::kTopBar + kit::Theme::gap;
        const float bottom = std::max(metrics::kSafeBottom, unsafe.bottom / k) + metrics::kBottomBar + kit::Theme::gap;
        const float w = screen.width - 2 * kit::Theme::gap, h = screen.height - top - bottom;
        // The tighter direction sets the scale, and the floor of 0.1 keeps it positive when the
        // bars leave no room.
        const float s = std::max(0.1f, std::min(w / metrics::kMapWidth, h / metrics::kMapHeight));
        // The stored values start at -1, which the scale can never be, so the first call always
        // writes.
        if (s == scale_ && top == top_ && h == h_) return;
        scale_ = s, top_ = top, h_ = h;
        rt->anchorMin = rt->anchorMax = {0.5f, 0};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {metrics::kMapWidth, metrics::kMapHeight};
        // The pivot is the centre, so this puts the map's middle halfway down the room.
        rt->anchoredPosition = {0, top + h / 2};
        rt->scale = {s, s};
    }

private:
    float scale_ = -1, top_ = -1, h_ = -1;
};

}  // namespace

GameObject* MapArea() {
    GameObject* root = GameObject::Create("Canvas_Map");
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = kMapLayer;
    canvas->worldSpace = true;

    GameObject* sea = GameObject::Create("Sea", root);
    RectTransform::Ensure(sea)->Stretch();
    auto* seaImage = sea->AddComponent<Image>();
    seaImage->sprite = art::VerticalGradient("GameMapSea", {{0, kit::Hex("#264e74")}, {1, kit::Hex("#1f1b3a")}}, 256);
    seaImage->raycastTarget = false;

    GameObject* area = GameObject::Create("Map", root);
    RectTransform::Ensure(area);
    // Fitted at once, so the area already has its size and scale when it is returned, before Start
    // runs.
    area->AddComponent<MapFit>()->Fit();
    // Parchment land under the regions, so neutral ground reads as open country. It is the
    // area's own picture: the placed map goes first among the area's children, above it.
    auto* land = area->AddComponent<Image>();
    land->color = kit::Theme::parchment;
    land->cornerRadius = kit::Theme::cornerRadius;
    land->outlineColor = kit::Theme::parchmentRim;
    land->outlineWidth = kit::Theme::rim;
    land->shadowColor = kit::Theme::shadow;
    land->shadowBlur = kit::Theme::shadowBlur;
    land->shadowOffset = {0, kit::Theme::shadowOffset};
    land->raycastTarget = false;
    return area;
}

}  // namespace scenes::campaign
