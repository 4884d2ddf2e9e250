/*
 * Collects the slots under "Mission" on waking, hides them, and then hands them out in child
 * order, one per AddSlot call, with lastId as the cursor. Until Awake has run the list is empty
 * and AddSlot does nothing.
 */
#include "ui/menu/MapSegment.h"

#include "engine/core/GameObject.h"
#include "ui/menu/MapController.h"

void MapSegment::Awake() {
    missionGO = gameObject()->FindChild("Mission");
    slots.clear();
    if (!missionGO) return;
    for (engine::GameObject* child : missionGO->children()) {
        auto* slot = child->GetComponent<MapSlot>();
        if (!slot) continue;
        slots.emplace_back(slot);
        child->SetActive(false);
    }
}

void MapSegment::AddSlot(int32_t missionId, const Mission& mission) {
    if (!IsFreeSlots()) return;
    MapSlot* slot = slots[static_cast<size_t>(lastId)].get();
    // The place is used up even when its reference turns out null, so the next call moves on to
    // the following slot.
    ++lastId;
    if (!slot) return;
    slot->gameObject()->SetActive(true);
    MapController* map = MapController::instance;
    const int32_t lastLevel = map && map->playerDataSO ? map->playerDataSO->lastLevel() : 0;
    // The badge marks the frontier and the locked missions that open a new map, never a won one.
    const bool newMapOpen = missionId < lastLevel ? false : mission.isNewMap;
    slot->SetData(missionId, map ? map->GetMarker(mission.markerId) : nullptr,
                  map ? map->GetIcon(mission.iconId) : nullptr, newMapOpen);
}
