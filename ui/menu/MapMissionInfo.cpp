/*
 * Opens the briefing of a mission and fills it from the mission list. ShowCanvas shows the panel,
 * hides the objects in hidingObject and calls UpdateUi, which remembers the id, writes the texts,
 * refreshes the boost count and rebuilds the target rows. OpenLevel later starts the remembered
 * id, so it depends on a briefing having been filled.
 */
#include "ui/menu/MapMissionInfo.h"

#include <string>

#include "balance/MissionListSO.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "ui/PanelMotion.h"
#include "ui/menu/BoostSelector.h"
#include "ui/menu/MapController.h"
#include "ui/menu/StartIncome.h"

MapMissionInfo* MapMissionInfo::instance = nullptr;
static const engine::StaticReset resetStatics("MapMissionInfo", [] { MapMissionInfo::instance = nullptr; });

void MapMissionInfo::Awake() { instance = this; }

void MapMissionInfo::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MapMissionInfo::ShowCanvas(int32_t missionId) {
    PanelMotion::SetShown(Canvas.get(), true);
    for (auto& go : hidingObject)
        if (go) go->SetActive(false);
    UpdateUi(missionId);
}

void MapMissionInfo::HideCanvas() {
    PanelMotion::SetShown(Canvas.get(), false);
    // Turns the listed objects on, whatever state they had before the briefing.
    for (auto& go : hidingObject)
        if (go) go->SetActive(true);
}

void MapMissionInfo::UpdateUi(int32_t missionId) {
    selectedLevel = missionId;
    // An unset missionsSO falls back to the shared list; ids are indices into whichever list is
    // used.
    const MissionListSO& list = missionsSO ? *missionsSO : MissionListSO::Shared();
    // The sign is tested first, as a negative id cast to size_t would become a huge index.
    if (missionId < 0 || static_cast<size_t>(missionId) >= list.mission.size()) {
        engine::Debug::LogError("[MapMissionInfo] No mission " + std::to_string(missionId));
        return;
    }
    const Mission& mission = list.mission[static_cast<size_t>(missionId)];
    using engine::i18n::Tr;
    if (missionMap) {
        const std::string map = StartIncome::MapName(mission);
        // An empty name clears the line, so no "Map: " is left without a name.
        missionMap->text = map.empty() ? std::string() : Tr("Map: {map}", {{"map", map}});
    }
    const BaseResources& r = mission.baseResources;
    if (missionResourses)
        missionResourses->text = Tr("Start resources:\n\nGold: {gold}\nWood: {wood}\nIron: {iron}\nFood: {food}",
                                    {{"gold", r.gold}, {"wood", r.wood}, {"iron", r.iron}, {"food", r.food}});
    // The production as the first year's end brings it (gold follows the population), and said
    // to be yearly where the resources have their blank line.
    const BaseProduction p = StartIncome::PerYear(mission);
    if (missionProduction)
        missionProduction->text =
            Tr("Start production:\nincome a year\nGold: {gold}\nWood: {wood}\nIron: {iron}\nFood: {food}",
               {{"gold", p.gold}, {"wood", p.wood}, {"iron", p.iron}, {"food", p.food}});
    if (missionYearsLimit) missionYearsLimit->text = Tr("Year limit: {limit}", {{"limit", mission.yearsLimit}});
    // Also slides the boost list in when the player owns any.
    if (BoostSelector::instance) BoostSelector::instance->UpdateBoostCount();
    FillMissionList(mission.missions);
}

void MapMissionInfo::FillMissionList(const std::vector<MissionTarget>& targets) {
    // The whole game object goes, not just its ShowMissionInfo, and the list is emptied
    // afterwards, so no reference to a destroyed row is kept.
    for (auto& row : missions)
        if (row) engine::GameObject::DestroyImmediate(row->gameObject());
    missions.clear();
    for (const MissionTarget& target : targets) {
        engine::GameObject* go = engine::Instantiate(slot, missionContent.get());
        ShowMissionInfo* row = go ? go->GetComponent<ShowMissionInfo>() : nullptr;
        // A target whose row cannot be made is left out; the others keep their order.
        if (!row) continue;
        missions.emplace_back(row);
        row->SetMissionInfo(target);
    }
}

void MapMissionInfo::OpenLevel() {
    if (MapController::instance) MapController::instance->OpenLevel(selectedLevel);
}
