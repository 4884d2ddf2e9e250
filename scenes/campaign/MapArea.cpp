#include <algorithm>

#include "campaign/Region.h"
#include "campaign/RegionAction.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ZoomView.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Theme.h"
#include "ui/ShowRegionHint.h"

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
    canvas->sortingOrder = kMapLayer;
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
    auto* view = frame->AddComponent<ZoomView>();
    view->content = RectTransform::Of(area);
    view->contentSize = {metrics::kMapWidth, metrics::kMapHeight};
    view->onMoved.AddListener(FollowWithHint);
    view->Reset();
    return area;
}

}  // namespace scenes::campaign
