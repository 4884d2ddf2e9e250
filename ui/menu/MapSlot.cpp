/*
 * Keeps a mission's id and sprites and redraws the marker when the map raises E_UpdateLastLevel.
 * SetData writes the number and the badge at once but just stores the sprites; the marker and icon
 * images change in UpdateLastLevel, so that has to run after SetData for a newly filled slot to
 * show its mission.
 */
#include "ui/menu/MapSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menu/MapController.h"

void MapSlot::FindRenderers() {
    engine::GameObject* levelMarker = gameObject()->FindChild("LevelMarker");
    if (!marker && levelMarker) marker = levelMarker->GetComponent<engine::ui::Image>();
    if (!icon && levelMarker) {
        if (engine::GameObject* image = levelMarker->FindChild("Image")) icon = image->GetComponent<engine::ui::Image>();
    }
}

void MapSlot::Awake() {
    FindRenderers();
    MapController::E_UpdateLastLevel.Add(this, &MapSlot::UpdateLastLevel);
}

void MapSlot::OnDestroy() { MapController::E_UpdateLastLevel.Remove(this, &MapSlot::UpdateLastLevel); }

void MapSlot::SetData(int32_t id, engine::ui::SpriteRef markerSprite, engine::ui::SpriteRef iconSprite, bool newMapOpen) {
    missionId = id;
    spriteMarker = std::move(markerSprite);
    spriteIcon = std::move(iconSprite);
    // Ids count from 0 and the printed number from 1, so id 0 reads 1.
    if (text) text->text = engine::i18n::Number(id + 1);
    if (newMapIcon) newMapIcon->SetActive(newMapOpen);
}

void MapSlot::SlotClick() {
    if (MapController::instance) MapController::instance->SlotClickAction(missionId);
}

void MapSlot::UpdateLastLevel() {
    if (!marker || !icon) FindRenderers();
    if (icon) icon->sprite = spriteIcon;
    MapController* map = MapController::instance;
    const int32_t lastLevel = map && map->playerDataSO ? map->playerDataSO->lastLevel() : 0;
    // With lastLevel 3, ids 0 to 3 are open and id 4 is locked. With no map or player data the
    // limit is 0.
    const bool locked = missionId > lastLevel;
    // Set in both cases, so that a marker that opens regains its full opacity.
    if (auto* fade = gameObject()->GetComponent<engine::ui::CanvasGroup>()) fade->alpha = locked ? lockedAlpha : 1.0f;
    if (locked) {
        if (marker) marker->sprite = map ? map->GetMarker(0) : nullptr;
        if (icon) icon->sprite = map ? map->GetIcon(0) : nullptr;
    } else {
        if (marker) marker->sprite = spriteMarker;
        if (icon) icon->color = engine::Color::White();
    }
}
