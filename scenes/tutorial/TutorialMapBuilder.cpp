/*
 * Builds the screen as one column: title, welcome line, a parchment that takes the remaining
 * height, and a closing hint. MarkerPoint is the single source of the road's shape. Its fractions
 * anchor the marker slots directly and, multiplied by the fixed size of the mission area, give the
 * ends of the road pieces, so the two cannot drift apart. Only marker 0 gets a button, which hands
 * the tap to OpenTutorialMap.
 */
#include "scenes/tutorial/TutorialMapBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "tutorial/OpenTutorialMap.h"

namespace scenes::tutorial {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {

// Raising this needs more entries in MarkerPoint and a smaller step there: a seventh marker would
// sit at 0.12 + 0.15 * 6 = 1.02, past the lower edge.
constexpr int kMarkers = 6;
constexpr float kMarker = 176;

// Marker i as fractions of the parchment: a road that winds down from the lesson at the top.
Vec2 MarkerPoint(int i) {
    const float across[kMarkers] = {0.25f, 0.7f, 0.3f, 0.72f, 0.28f, 0.68f};
    return {across[i], 0.12f + 0.15f * static_cast<float>(i)};
}

// A marker on the road; the lesson's is open and named, the others locked.
GameObject* Marker(GameObject* parent, int i, bool open) {
    GameObject* slot = GameObject::Create("Slot_" + std::to_string(i + 1), parent);
    const Vec2 at = MarkerPoint(i);
    auto* rt = RectTransform::Ensure(slot);
    rt->SetAnchors(at, at);
    rt->pivot = {0.5f, 0.5f};
    // The extra 56 makes room for the name pill under the marker. The pill is 64 high, so it
    // overlaps the marker by 8.
    rt->sizeDelta = {kMarker, kMarker + 56};
    auto* hit = slot->AddComponent<Image>();
    // Invisible, but it gives the whole slot a surface to tap, the name included. On locked slots
    // it lets taps through.
    hit->color = Color::Clear();
    hit->raycastTarget = open;
    Image* marker = kit::Icon(slot, "LevelMarker", open ? "marker-current" : "marker-locked", kMarker);
    RectTransform::Of(marker->gameObject())->Place({0.5f, 0}, {0, 0}, {kMarker, kMarker});
    RectTransform::Of(marker->gameObject())->pivot = {0.5f, 0};
    Image* icon = kit::Icon(marker->gameObject(), "Image", open ? "mission-castle" : "ui-lock", 84);
    RectTransform::Of(icon->gameObject())->Place({0.5f, 0.45f}, {0, 0}, {84, 84});
    if (!open) return slot;

    Image* pill = kit::Panel(slot, "Name", kit::PanelStyle::Night);
    RectTransform::Of(pill->gameObject())->Place({0.5f, 1}, {0, 0}, {232, 64});
    RectTransform::Of(pill->gameObject())->pivot = {0.5f, 1};
    pill->raycastTarget = false;
    Text* name = kit::Caption(pill->gameObject(), "Text", Tr("Lesson"));
    name->alignment = TextAnchor::MiddleCenter;
    return slot;
}

}  // namespace

void BuildTutorialMap() {
    GameObject* content = kit::Screen(nullptr, "Canvas");
    GameObject* page = kit::Column(content, "Page", kit::Theme::gap)->gameObject();
    RectTransform::Of(page)->Stretch();

    Text* title = kit::Title(page, "Title", "Realms");  // the game's name
    title->alignment = TextAnchor::MiddleCenter;
    Text* line = kit::Body(page, "Text_Welcome", Tr("Before your first campaign, learn to rule in one short lesson."));
    line->alignment = TextAnchor::MiddleCenter;

    Image* land = kit::Panel(page, "MapSegment", kit::PanelStyle::Parchment);
    kit::Flexible(land->gameObject(), 1, 1);
    land->raycastTarget = false;
    // The road keeps one size, centred on the parchment, so it meets its markers on any screen.
    const Vec2 size{984, 1300};
    GameObject* mission = kit::Centered(land->gameObject(), "Mission", size);
    // Six markers need five pieces of road. The first runs from (246, 156) to (688.8, 351) on the
    // 984 by 1300 area. The roads are laid before the markers so that the markers draw over their
    // ends.
    for (int i = 0; i + 1 < kMarkers; ++i) {
        const Vec2 a = MarkerPoint(i), b = MarkerPoint(i + 1);
        menu::MapRoad(mission, {a.x * size.x, a.y * size.y}, {b.x * size.x, b.y * size.y});
    }
    for (int i = 0; i < kMarkers; ++i) {
        GameObject* slot = Marker(mission, i, i == 0);
        if (i != 0) continue;
        auto* opener = slot->AddComponent<OpenTutorialMap>();
        auto* button = slot->AddComponent<Button>();
        // The slot's own image is clear, so the button is given the marker as its graphic. The
        // name must match the child made in Marker, as the result is used without a check.
        button->targetGraphic = slot->FindChild("LevelMarker")->GetComponent<Image>();
        button->onClick.AddListener([ref = Ref<OpenTutorialMap>(opener)] {
            if (ref) ref->OpenMap();
        });
    }
    Text* hint = kit::Caption(page, "Text_Hint", Tr("Tap the lesson to begin."));
    hint->alignment = TextAnchor::MiddleCenter;
}

}  // namespace scenes::tutorial
