#include <algorithm>
#include <string>

#include "campaign/Region.h"
#include "ui/campaign_screen/RegionAction.h"
#include "engine/core/Component.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/ZoomView.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Theme.h"
#include "ui/campaign_screen/OwerideCanvasLayers.h"
#include "ui/campaign_screen/ShowRegionHint.h"
#include "ui/campaign_screen/UpdateCanvasCamera.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;

namespace {

// Keeps the map's frame on the room between the bars at any screen shape, and follows the
// screen when it turns. Added before the frame's zoom view, so the view fits the frame of
// this very frame.
class RoomFit : public Component {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit() {
        auto* rt = RectTransform::Of(gameObject());
        if (!rt) return;
        const Rect screen = rt->ParentRect();
        const Canvas::Insets unsafe = Canvas::SafeInsets();
        const float k = Canvas::RootOf(gameObject()) ? Canvas::RootOf(gameObject())->ScaleFactor() : 1;
        const float top = std::max(metrics::kSafeTop, unsafe.top / k) + metrics::kTopBar + kit::Theme::unit;
        const float bottom = std::max(metrics::kSafeBottom, unsafe.bottom / k) + metrics::kBottomBar + kit::Theme::unit;
        const float side = kit::Theme::unit;
        const Vec2 size{screen.width - 2 * side, std::max(1.0f, screen.height - top - bottom)};
        if (size == rt->sizeDelta && rt->anchoredPosition == Vec2{side, top}) return;
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = {side, top};
    }
};

// The map's title on a parchment cartouche in the open sea above the land, where a tall
// screen leaves room for it; it goes when the land is zoomed over that sea.
class MapTitle : public Component {
public:
    Ref<RectTransform> content;
    Ref<Text> text;

    void LateUpdate() override {
        auto* rt = RectTransform::Of(gameObject());
        RectTransform* land = content.get();
        RectTransform* frame = RectTransform::Of(gameObject()->parent());
        if (!rt || !land || !frame || !text) return;
        std::string name;
        for (GameObject* child : land->gameObject()->children())
            if (child->name.rfind("Map_", 0) == 0) name = child->name.substr(4);
        const Rect view = frame->LocalRect();
        const float band = land->anchoredPosition.y;  // the sea above the land, frame units
        const bool shown = !name.empty() && band >= kMinBand;
        for (GameObject* child : gameObject()->children())
            if (child->activeSelf() != shown) child->SetActive(shown);
        if (auto* image = gameObject()->GetComponent<Image>(); image && image->enabled() != shown) image->enabled(shown);
        if (!shown) return;
        if (text->text != name) text->text = name;
        const Vec2 size{std::min(view.width - 2 * kit::Theme::margin, text->PreferredSize().x + 2 * kit::Theme::padding), 88};
        const Vec2 at{(view.width - size.x) / 2, (band - size.y) / 2};
        if (rt->sizeDelta != size) rt->sizeDelta = size;
        if (rt->anchoredPosition != at) rt->anchoredPosition = at;
    }

private:
    static constexpr float kMinBand = 120;
};

// The open region hint stays with its region while the map moves under it.
void FollowWithHint() {
    ShowRegionHint* hint = ShowRegionHint::instance;
    if (!hint || !hint->regionInteractionButtons || !hint->regionInteractionButtons->activeInHierarchy()) return;
    if (RegionAction::regionAction && RegionAction::regionAction->activeRegion)
        hint->MoveToRegion(RegionAction::regionAction->activeRegion.get());
}

}  // namespace

GameObject* MapArea() {
    GameObject* root = GameObject::Create("Canvas_Map");
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->worldSpace = true;

    GameObject* sea = GameObject::Create("Sea", root);
    RectTransform::Ensure(sea)->Stretch();
    // Plain night behind the frame: it shows only in the frame's margins and under the bars,
    // and a flat fill costs the software renderer far less than a stretched picture.
    auto* seaImage = sea->AddComponent<Image>();
    seaImage->color = kit::Theme::night;
    seaImage->raycastTarget = false;

    // The map's frame fills the room between the bars: open sea painted on the chart round the
    // land, so that no screen shape leaves a bare band. It takes drags and the wheel anywhere,
    // and clips the land once it is zoomed in.
    GameObject* frame = GameObject::Create("MapFrame", root);
    RectTransform::Ensure(frame);
    frame->AddComponent<RoomFit>()->Fit();
    auto* water = frame->AddComponent<Image>();
    water->color = kit::Hex("#7fa6b0");
    water->cornerRadius = kit::Theme::cornerRadius;
    water->outlineColor = kit::Theme::parchmentRim;
    water->outlineWidth = kit::Theme::rim;

    GameObject* area = GameObject::Create("Map", frame);
    RectTransform::Ensure(area);
    // The land, rivers and names change only when a region changes hands or the zoom moves:
    // they are drawn once into a picture over the chart's sea, and the tokens live above it.
    auto* land = area->AddComponent<CachedLayer>();
    land->backdrop = water->color;
    land->margin = 24;  // the shallows run half their width out beyond the map's edge
    auto* view = frame->AddComponent<ZoomView>();
    view->content = RectTransform::Of(area);
    view->contentSize = {metrics::kMapWidth, metrics::kMapHeight};
    view->onMoved.AddListener(FollowWithHint);
    view->Reset();
    // The scene's main camera films the land through the frame: its view is what the zoom
    // view shows. The map's canvas and its layers (rivers, tokens, names) are its world, each
    // at its own order.
    frame->AddComponent<Camera>()->world = RectTransform::Of(area);
    root->AddComponent<OwerideCanvasLayers>(kMapLayer);
    root->AddComponent<UpdateCanvasCamera>();

    GameObject* title = GameObject::Create("MapTitle", frame);
    auto* titleRect = RectTransform::Ensure(title);
    titleRect->anchorMin = titleRect->anchorMax = {0, 0};
    titleRect->pivot = {0, 0};
    auto* plate = title->AddComponent<Image>();
    plate->color = kit::Theme::parchment;
    plate->cornerRadius = kit::Theme::cornerRadius;
    plate->outlineColor = kit::Theme::parchmentRim;
    plate->outlineWidth = kit::Theme::rim;
    plate->raycastTarget = false;
    GameObject* label = GameObject::Create("Text", title);
    RectTransform::Ensure(label)->Stretch();
    auto* text = label->AddComponent<Text>();
    text->font = kit::Theme::bookFace;
    text->fontSize = kit::Theme::heading;
    text->color = kit::Theme::ink;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    auto* caption = title->AddComponent<MapTitle>();
    caption->content = RectTransform::Of(area);
    caption->text = text;
    return area;
}

}  // namespace scenes::campaign
