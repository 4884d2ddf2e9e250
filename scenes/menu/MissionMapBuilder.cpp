// The mission map: a chain of parchment segments in a scroll view, fifteen markers on a
// winding road in each, mission 1 at the top.

#include <algorithm>
#include <cmath>

#include "balance/MissionListSO.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/MapPrefab.h"
#include "scenes/campaign/Art.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "campaign/MapList.h"
#include "ui/menu/LevelSelector.h"
#include "ui/menu/MapController.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr int kSlots = 15;
constexpr float kSegmentHeight = 1600;
constexpr float kSegmentGap = 24;
constexpr float kMarker = 176;
// The road's board: as wide as the parchment on the narrowest phone, centred on wider ones.
constexpr float kBoardWidth = 984;
// A "New map" badge stands this far above its pin, and is this high.
constexpr float kBadgeGap = 8;
constexpr float kBadgeHeight = 48;
// The first row stands low enough for a badge over the highest pin.
constexpr float kFirstRow = 216;

// Where marker i of a segment stands, as a fraction of the width and rp from the top: a road
// that snakes down in rows of three.
Vec2 SlotPoint(int i, float width) {
    const int row = i / 3, col = i % 3;
    const int across = row % 2 == 0 ? col : 2 - col;
    const float x = (0.2f + 0.3f * static_cast<float>(across)) * width;
    const float wobble = (col == 1 ? -36.0f : 24.0f);
    return {x, kFirstRow + static_cast<float>(row) * 300 + wobble};
}

GameObject* Marker(GameObject* missionGO, int i, Vec2 at) {
    GameObject* slot = GameObject::Create("Slot_" + std::to_string(i + 1), missionGO);
    auto* rt = RectTransform::Ensure(slot);
    rt->Place({0, 0}, at, {kMarker, kMarker + 40});
    rt->pivot = {0.5f, 0.5f};
    auto* hit = slot->AddComponent<Image>();
    hit->color = Color::Clear();
    hit->raycastTarget = true;
    GameObject* levelMarker = GameObject::Create("LevelMarker", slot);
    RectTransform::Ensure(levelMarker)->Place({0.5f, 0}, {0, 0}, {kMarker, kMarker});
    RectTransform::Of(levelMarker)->pivot = {0.5f, 0};
    levelMarker->AddComponent<Image>()->preserveAspect = true;
    GameObject* icon = GameObject::Create("Image", levelMarker);
    RectTransform::Ensure(icon)->Place({0.5f, 0.45f}, {0, 0}, {84, 84});
    icon->AddComponent<Image>()->preserveAspect = true;

    Image* pill = kit::Panel(slot, "Number", kit::PanelStyle::Night);
    RectTransform::Of(pill->gameObject())->Place({0.5f, 1}, {0, 0}, {104, 60});
    RectTransform::Of(pill->gameObject())->pivot = {0.5f, 1};
    pill->raycastTarget = false;
    pill->shadowColor = Color::Clear();
    Text* number = kit::Figure(pill->gameObject(), "Text", "");
    RectTransform::Of(number->gameObject())->Stretch();
    number->alignment = TextAnchor::MiddleCenter;

    slot->AddComponent<CanvasGroup>();  // faded while the mission is locked
    auto* mapSlot = slot->AddComponent<MapSlot>();
    mapSlot->text = number;
    Text* badge = kit::Badge(slot, "NewMap", engine::i18n::Tr("New map"), kit::Theme::gold);
    badge->color = kit::Theme::ink;
    // Over the pin like a signpost, centred: beside it, it would cover the road's next marker.
    GameObject* newMap = slot->FindChild("NewMap");
    auto* badgeRect = RectTransform::Of(newMap);
    badgeRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    badgeRect->pivot = {0.5f, 1};
    badgeRect->anchoredPosition = {0, -kBadgeGap};
    badgeRect->sizeDelta = {badgeRect->sizeDelta.x, kBadgeHeight};
    mapSlot->newMapIcon = newMap;
    auto* button = slot->AddComponent<Button>();
    button->targetGraphic = levelMarker->GetComponent<Image>();
    button->onClick.AddListener([ref = Ref<MapSlot>(mapSlot)] {
        if (ref) ref->SlotClick();
    });
    return slot;
}

GameObject* Segment(GameObject* parent) {
    Image* land = kit::Panel(parent, "MapSegment", kit::PanelStyle::Parchment);
    GameObject* segment = land->gameObject();
    kit::Size(segment, -1, kSegmentHeight);
    land->raycastTarget = false;  // drags reach the scroll view
    auto board = [segment](const std::string& name) {
        GameObject* go = GameObject::Create(name, segment);
        RectTransform::Ensure(go)->Place({0.5f, 0}, {0, 0}, {kBoardWidth, kSegmentHeight});
        RectTransform::Of(go)->pivot = {0.5f, 0};
        return go;
    };
    GameObject* roads = board("Roads");
    for (int i = 0; i + 1 < kSlots; ++i) MapRoad(roads, SlotPoint(i, kBoardWidth), SlotPoint(i + 1, kBoardWidth));
    GameObject* mission = board("Mission");
    for (int i = 0; i < kSlots; ++i) Marker(mission, i, SlotPoint(i, kBoardWidth));
    segment->AddComponent<MapSegment>();
    return segment;
}

// Puts away the empty segments at the end of the chain and opens the map on the frontier
// mission. It waits for the layout to give the content its height.
class MapScroller : public Component {
public:
    Ref<ScrollView> scroll;
    int frames = 0;

    void LateUpdate() override {
        if (frames++ == 0) HideEmptySegments();
        if (frames > 3 || !scroll || !MapController::instance) return;
        const auto& segments = MapController::instance->segments;
        const int32_t frontier = PlayerDataSO::Shared().lastLevel();
        int index = 0;
        float y = 0;
        for (const auto& s : segments) {
            if (!s) continue;
            for (const auto& slot : s->slots)
                if (slot && slot->missionId == frontier) y = static_cast<float>(index) * (kSegmentHeight + kSegmentGap) +
                                                              RectTransform::Of(slot->gameObject())->anchoredPosition.y;
            ++index;
        }
        const Rect view = scroll->ViewRect();
        const float content = RectTransform::Of(scroll->content->gameObject())->LocalRect().height;
        if (content <= view.height) return;
        const float top = std::clamp(y - view.height / 2, 0.0f, content - view.height);
        scroll->verticalNormalizedPosition(1 - top / (content - view.height));
        scroll->StopMovement();
    }

private:
    void HideEmptySegments() {
        if (!MapController::instance) return;
        const auto& segments = MapController::instance->segments;
        for (size_t k = 1; k < segments.size(); ++k)
            if (segments[k] && segments[k]->lastId == 0) segments[k]->gameObject()->SetActive(false);
    }
};

std::vector<SpriteRef> Sprites(const std::vector<std::string>& ids, int pixels) {
    std::vector<SpriteRef> out;
    for (const auto& id : ids) out.push_back(Art(id, pixels));
    return out;
}

}  // namespace

void MapRoad(GameObject* parent, Vec2 a, Vec2 b) {
    const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    Image* road = kit::Panel(parent, "Road", kit::PanelStyle::Parchment);
    road->color = kit::Hex("#cdb58a");
    road->outlineColor = Color::Clear();
    road->shadowColor = Color::Clear();
    road->cornerRadius = 12;
    road->raycastTarget = false;
    auto* rt = RectTransform::Of(road->gameObject());
    rt->Place({0, 0}, mid, {length, 28});
    rt->pivot = {0.5f, 0.5f};
    rt->rotation = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
}

void BuildMissionMap(const MenuFrame& frame) {
    GameObject::Create("MapList")->AddComponent<MapList>()->maps = ShippedMapPrefabs();

    GameObject* mapObject = kit::Fill(frame.board, "Map");
    kit::Flexible(mapObject, 1, 1);
    auto* scroll = mapObject->AddComponent<ScrollView>();
    auto* catcher = mapObject->AddComponent<Image>();  // drags anywhere on the map scroll it
    catcher->color = Color::Clear();
    catcher->raycastTarget = true;
    GameObject* content = kit::Column(mapObject, "Content", kSegmentGap, {}, true)->gameObject();
    auto* contentRect = RectTransform::Of(content);
    contentRect->anchorMin = {0, 0};
    contentRect->anchorMax = {1, 0};
    contentRect->pivot = {0.5f, 0};
    contentRect->anchoredPosition = {0, 0};
    contentRect->sizeDelta = {0, kSegmentHeight};
    scroll->content = contentRect;
    scroll->horizontal = false;

    auto* map = GameObject::Create("MapController")->AddComponent<MapController>();
    map->content = content;
    map->firstSegment = Segment(content)->GetComponent<MapSegment>();
    map->mapSegment = [](GameObject* parent) { return Segment(parent); };
    // The art index's map lists, by a mission's markerId and iconId; entry 0 is the locked look.
    map->markers = Sprites(campaign::IconList("mapMarkers"), 176);
    map->icons = Sprites(campaign::IconList("mapIcons"), 96);
    GameObject::Create("LevelSelector")->AddComponent<LevelSelector>();
    GameObject::Create("MapScroller")->AddComponent<MapScroller>()->scroll = scroll;
}

}  // namespace scenes::menu
