/*
 * Builds the mission map and answers taps on its markers. Awake registers the scene's own segment;
 * Start adds the segments the mission count calls for and gives the missions their marker slots. A
 * tap that reaches SlotClickAction opens the briefing through MapMissionInfo, and starting the
 * mission comes back later through OpenLevel and goes on to LevelSelector. Mission ids are indices
 * into the mission list throughout.
 */
#include "ui/menu/MapController.h"

#include "engine/core/StaticReset.h"

#include <string>

#include "balance/BalanceManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "campaign/MapList.h"
#include "engine/i18n/Tr.h"
#include "ui/menu/FillBoostList.h"
#include "ui/menu/LevelSelector.h"
#include "ui/menu/MapMissionInfo.h"
#include "ui/Toast.h"

MapController* MapController::instance = nullptr;
engine::Event<> MapController::E_UpdateLastLevel;

namespace {
engine::ui::SpriteRef Entry(const std::vector<engine::ui::SpriteRef>& list, int32_t id) {
    const size_t index = id <= 0 ? 0 : static_cast<size_t>(id);
    return index < list.size() ? list[index] : nullptr;
}
}  // namespace

void MapController::Awake() {
    instance = this;
    // LoadMap appends to this list, so the scene's segment has to be in it beforehand to take the
    // first missions.
    segments.clear();
    if (firstSegment) segments.push_back(firstSegment);
}

void MapController::Start() { LoadMap(); }

void MapController::OnDestroy() {
    // Drops the listeners, since the event is static and would outlive this map with them.
    E_UpdateLastLevel.Clear();
    if (instance == this) instance = nullptr;
}

engine::ui::SpriteRef MapController::GetMarker(int32_t id) const { return Entry(markers, id); }
engine::ui::SpriteRef MapController::GetIcon(int32_t id) const { return Entry(icons, id); }

void MapController::LoadMap() {
    if (!missionsSO) {
        engine::Debug::LogError("[MapController] MissionListSO not set!!!");
        return;
    }
    const std::vector<Mission>& missions = missionsSO->mission;
    const int32_t count = static_cast<int32_t>(missions.size());
    if (count > missionPerMapSegment) {
        // The quotient counts the extra segments, as the first is already there: 40 missions give
        // 40 / 15 = 2 more, 45 slots in all with fifteen a segment.
        for (int32_t k = 0; k < count / missionPerMapSegment; ++k) {
            engine::GameObject* go = engine::Instantiate(mapSegment, content.get());
            MapSegment* segment = go ? go->GetComponent<MapSegment>() : nullptr;
            if (segment) segments.emplace_back(segment);
        }
    }
    // Only moves forward, so missions fill the segments in order, and a full or missing segment is
    // not tried again.
    size_t current = 0;
    for (int32_t i = 0; i < count; ++i) {
        while (current < segments.size() && (!segments[current] || !segments[current]->IsFreeSlots())) ++current;
        if (current >= segments.size()) {
            engine::Debug::LogError("[MapController] No free marker slot for mission " + std::to_string(i));
            break;
        }
        const int32_t mapIndex = BalanceManager::GetMapIndex(missions[static_cast<size_t>(i)].mapConfigId);
        if (!MapList::IsValideIndex(mapIndex)) {
            engine::Debug::LogError("Invalide map index: " + std::to_string(mapIndex));
            break;
        }
        segments[current]->AddSlot(i, missions[static_cast<size_t>(i)]);
    }
    // Raised after the slots are filled, so that the new markers are asked to redraw too.
    E_UpdateLastLevel.Invoke();
}

void MapController::SlotClickAction(int32_t missionId) {
    if (!playerDataSO || missionId < 0) return;
    // With lastLevel at 2, ids 0 to 2 open; id 3 is refused with "Win mission 3 to open mission
    // 4."
    if (missionId > playerDataSO->lastLevel()) {
        // The markers count from 1; the frontier is the mission to win next.
        Toast::Show(engine::i18n::Tr("Win mission {won} to open mission {mission}.",
                                     {{"won", playerDataSO->lastLevel() + 1}, {"mission", missionId + 1}}));
        return;
    }
    if (MapMissionInfo::instance) MapMissionInfo::instance->ShowCanvas(missionId);
    if (FillBoostList::instance) FillBoostList::instance->UpdateList();
}

void MapController::OpenLevel(int32_t missionId) {
    if (LevelSelector::instance) LevelSelector::instance->OpenLevel(missionId);
}

static const engine::StaticReset resetStatics("MapController", [] {
    MapController::instance = nullptr;
    MapController::E_UpdateLastLevel.Clear();
});
