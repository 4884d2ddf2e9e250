#include "scenes/MapPrefab.h"

#include <algorithm>
#include <map>
#include <string>

#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MapGround.h"
#include "scenes/MapLines.h"
#include "scenes/MapLayout.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Theme.h"
#include "ui/campaign_screen/OwerideCanvasLayers.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {
Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// The owner's banner on the region's plaque: colour is never the only sign of an owner. The
// name moves over to the middle of the plaque on land of no one's.
class OwnerBanner : public Component {
public:
    Ref<Region> region;
    Ref<RectTransform> label;
    float plaqueWidth = 0;
    void LateUpdate() override {
        if (!region || region->ownerId() == shown_) return;
        shown_ = region->ownerId();
        const char* id = shown_ == 0 ? "banner-player" : shown_ == 1 ? "banner-rival-1" : shown_ == 2 ? "banner-rival-2" : "";
        const bool flag = *id != '\0';
        if (auto* icon = GetComponent<kit::IconSprite>()) icon->SetIcon(id);
        if (auto* image = GetComponent<Image>()) image->enabled(flag);
        if (label) {
            const float left = flag ? kPlaqueBanner + 2 * kPlaquePad : 2 * kPlaquePad;
            label->anchoredPosition = {left, 0};
            label->sizeDelta = {plaqueWidth - left - (flag ? kPlaquePad : 2 * kPlaquePad), kPlaqueHeight};
        }
    }

private:
    // Matches no owner from 0 to 3, so the first frame counts as a change and sets the banner.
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

// A layer drawn at its own order within the map: a canvas nested in the map's, counted as
// the world (a tap on it is a tap on the map, not on the interface).
void Layer(GameObject* go, int order) {
    go->AddComponent<Canvas>()->worldSpace = true;
    go->AddComponent<OwerideCanvasLayers>(order);
}

float NameWidth(const std::string& name, int size) {
    Text probe;
    probe.text = name;
    probe.fontSize = size;
    probe.font = kit::Theme::sansFace;
    probe.bold = true;
    probe.wrap = false;
    return probe.PreferredSize().x;
}

// The layout of each shipped map by name, worked out once for the fonts in use (the
// measurer's generation, plus one, so that 0 is never a valid entry).
std::map<std::string, std::pair<uint64_t, std::map<int32_t, RegionLayout>>> g_layouts;
const engine::StaticReset resetLayouts("MapLayouts", [] { g_layouts.clear(); });

const std::map<int32_t, RegionLayout>& LayoutOf(const MapTemplate& map) {
    auto& entry = g_layouts[map.name];
    if (entry.first != Text::MeasurerGeneration() + 1 || entry.second.empty()) {
        entry.second = LayOut(map, NameWidth);
        entry.first = Text::MeasurerGeneration() + 1;
    }
    return entry.second;
}
}  // namespace

// The house's green, red and blue, moved apart in lightness so that they stay apart for
// players who confuse red with green or blue with green.
Color PlayerColor() { return kit::Hex("#65d454"); }
std::vector<Color> RivalColors() { return {kit::Hex("#a11912"), kit::Hex("#2d72d2")}; }
std::vector<Color> OwnerPalette() { return {PlayerColor(), RivalColors()[0], RivalColors()[1], kit::Theme::neutral}; }

void DecorateRegion(GameObject* go, Region* region, const MapRegion& data, const RegionLayout& layout) {
    const Vec2 centre = go->localPosition;
    go->AddComponent<RegionLook>()->layout = layout;
    go->GetComponent<RegionLook>()->centre = centre;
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
    // Opaque lines: the software renderer blends a see-through outline far more slowly.
    image->outlineColor = Rgb(74, 60, 48);
    image->outlineWidth = 2;
    region->image = image;
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<Region>(region)] {
        if (ref) ref->RegionBtnDown();
    });

    // The name on a parchment plaque, so that it reads the same on every owner's colour, with
    // the owner's banner at its left end.
    GameObject* plaque = GameObject::Create("Name", go);
    plaque->localPosition = {layout.plaque.x - centre.x, layout.plaque.y - centre.y};
    PinRect(plaque, {0, 0}, {layout.plaque.width, layout.plaque.height});
    Layer(plaque, kMapNamesOrder);
    auto* board = plaque->AddComponent<Image>();
    board->color = kPlaqueColour;
    board->cornerRadius = 12;
    board->outlineColor = kit::Theme::parchmentRim;
    board->outlineWidth = 2;
    board->raycastTarget = false;

    GameObject* label = GameObject::Create("Label", plaque);
    auto* labelRect = RectTransform::Ensure(label);
    labelRect->anchorMin = labelRect->anchorMax = {0, 0};
    labelRect->pivot = {0, 0};
    labelRect->anchoredPosition = {kPlaqueBanner + 2 * kPlaquePad, 0};
    labelRect->sizeDelta = {layout.plaque.width - kPlaqueBanner - 3 * kPlaquePad, kPlaqueHeight};
    auto* text = label->AddComponent<Text>();
    text->text = data.name;
    text->fontSize = layout.nameSize;
    // The clear face: at the map's size the book face's "e" closes up and reads as a "c".
    text->font = kit::Theme::sansFace;
    text->bold = true;
    text->color = kit::Theme::ink;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    text->overflow = Text::Overflow::Shrink;

    GameObject* banner = GameObject::Create("Banner", plaque);
    auto* bannerRect = RectTransform::Ensure(banner);
    bannerRect->anchorMin = bannerRect->anchorMax = {0, 0};
    bannerRect->pivot = {0, 0};
    bannerRect->anchoredPosition = {kPlaquePad, (kPlaqueHeight - kPlaqueBanner) / 2};
    bannerRect->sizeDelta = {kPlaqueBanner, kPlaqueBanner};
    auto* flag = banner->AddComponent<Image>();
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    banner->AddComponent<kit::IconSprite>();
    auto* owner = banner->AddComponent<OwnerBanner>();
    owner->region = region;
    owner->label = labelRect;
    owner->plaqueWidth = layout.plaque.width;

    for (int k = 1; k <= 3; ++k)
        if (GameObject* point = go->FindChild("Army_Poz_" + std::to_string(k))) PinRect(point, {0.5f, 0.5f}, {1, 1});
}

std::vector<Prefab> ShippedMapPrefabs() {
    std::vector<Prefab> maps;
    // A map missing from the folder places nothing, as a map index beyond the list does.
    for (const MapTemplate& m : MapTemplate::LoadShipped()) {
        if (m.regions.empty()) {
            maps.push_back(Prefab{});
            continue;
        }
        maps.push_back([m](GameObject* parent) {
            const std::map<int32_t, RegionLayout>& layout = LayoutOf(m);
            GameObject* root = m.Build(parent, [&](GameObject* go, Region* region, const MapRegion& data) {
                const auto it = layout.find(data.id);
                DecorateRegion(go, region, data, it != layout.end() ? it->second : RegionLayout{});
            });
            AddMapLines(root, m);
            AddMapGround(root, m, layout);
            return root;
        });
    }
    return maps;
}

}  // namespace scenes
