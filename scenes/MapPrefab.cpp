#include "scenes/MapPrefab.h"

#include <algorithm>
#include <string>

#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Icon.h"
#include "ui/campaign_screen/RandomizeUI.h"
#include "scenes/kit/Theme.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {
Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// The owner's banner over the region's name: colour is never the only sign of an owner.
class OwnerBanner : public Component {
public:
    Ref<Region> region;
    void LateUpdate() override {
        if (!region || region->ownerId() == shown_) return;
        shown_ = region->ownerId();
        const char* id = shown_ == 0 ? "banner-player" : shown_ == 1 ? "banner-rival-1" : shown_ == 2 ? "banner-rival-2" : "";
        if (auto* icon = GetComponent<kit::IconSprite>()) icon->SetIcon(id);
        if (auto* image = GetComponent<Image>()) image->enabled(*id != '\0');
    }

private:
    int shown_ = -1000;
};

// A rect whose top-left is the anchor point: its parent's top-left, which on the map is the
// parent object's position.
RectTransform* PinRect(GameObject* go, Vec2 pivot, Vec2 size) {
    auto* rt = RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = go->localPosition;
    return rt;
}
}  // namespace

void MapPin::Sync() {
    if (auto* rt = RectTransform::Of(gameObject())) rt->anchoredPosition = gameObject()->localPosition;
}

Color PlayerColor() { return kit::Theme::player; }
std::vector<Color> RivalColors() { return {kit::Theme::rival1, kit::Theme::rival2}; }

void DecorateRegion(GameObject* go, Region* region, const MapRegion& data) {
    const Vec2 centre = go->localPosition;
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    std::vector<Vec2> outline;
    outline.reserve(data.polygon.size());
    for (const MapPoint& p : data.polygon) {
        const Vec2 local{p[0] - centre.x, p[1] - centre.y};
        outline.push_back(local);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    PinRect(go, {0, 0}, outline.empty() ? Vec2{1, 1} : hi - lo);

    auto* image = go->AddComponent<Image>();
    image->polygon = std::move(outline);
    image->color = RegionController::FallbackColor();
    image->outlineColor = Rgb(52, 40, 30, 0.85f);
    image->outlineWidth = 3;
    region->image = image;
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<Region>(region)] {
        if (ref) ref->RegionBtnDown();
    });

    // The name over the centre, above the stand points.
    GameObject* label = GameObject::Create("Name", go);
    label->localPosition = {0, -44};
    PinRect(label, {0.5f, 0.5f}, {320, 48});
    auto* text = label->AddComponent<Text>();
    text->text = data.name;
    text->fontSize = 30;
    text->bold = true;
    text->color = Rgb(40, 30, 22);
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    // Names lettered by hand on the parchment: each a little askew.
    label->AddComponent<RandomizeUI>();

    GameObject* banner = GameObject::Create("Banner", go);
    banner->localPosition = {0, -92};
    PinRect(banner, {0.5f, 0.5f}, {44, 44});
    auto* flag = banner->AddComponent<Image>();
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    banner->AddComponent<kit::IconSprite>();
    banner->AddComponent<OwnerBanner>()->region = region;

    for (int k = 1; k <= 3; ++k)
        if (GameObject* point = go->FindChild("Army_Poz_" + std::to_string(k))) PinRect(point, {0.5f, 0.5f}, {1, 1});
}

std::vector<Prefab> ShippedMapPrefabs() {
    std::vector<Prefab> maps;
    // A map missing from the folder places nothing, as a map index beyond the list does.
    for (const MapTemplate& m : MapTemplate::LoadShipped())
        maps.push_back(m.regions.empty() ? Prefab{} : m.Prefab(DecorateRegion));
    return maps;
}

}  // namespace scenes
