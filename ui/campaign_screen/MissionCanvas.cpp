/*
 * Keeps a list of row objects matched to the running mission's targets. Showing the panel fetches
 * the targets, rebuilds the rows if needed and then refreshes their progress. Without a mission
 * controller the target list is empty, so the panel opens with no rows.
 */
#include "ui/campaign_screen/MissionCanvas.h"

#include "campaign/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "ui/PanelMotion.h"

MissionCanvas* MissionCanvas::instance = nullptr;
static const engine::StaticReset resetStatics("MissionCanvas", [] { MissionCanvas::instance = nullptr; });

void MissionCanvas::Awake() {
    instance = this;
    if (!panel) panel = gameObject()->FindChild("Panel_missionInfo");
}

void MissionCanvas::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MissionCanvas::ShowMission() {
    PanelMotion::SetShown(panel.get(), true);
    const std::vector<MissionTarget> targets =
        MissionController::controller ? MissionController::controller->GetMissionsTarget() : std::vector<MissionTarget>{};
    // Three rows for three targets are kept and only refreshed. Filling appends to the list, so
    // the old rows must be cleared first.
    if (missionInfos.size() != targets.size()) {
        ClearMissionList();
        FillMissionList(targets);
    }
    UpdateMission();
}

void MissionCanvas::HideMission() {
    PanelMotion::SetShown(panel.get(), false);
}

void MissionCanvas::UpdateMission() {
    for (const auto& row : missionInfos)
        if (row) row->UpdateProgress();
}

void MissionCanvas::ClearMissionList() {
    for (const auto& row : missionInfos)
        if (row) engine::GameObject::DestroyImmediate(row->gameObject());
    missionInfos.clear();
}

void MissionCanvas::FillMissionList(const std::vector<MissionTarget>& targets) {
    if (!slot || !content) return;
    for (const MissionTarget& target : targets) {
        engine::GameObject* go = slot(content.get());
        auto* row = go ? go->GetComponent<ShowMissionInfo>() : nullptr;
        // An object without a ShowMissionInfo gets no entry, which leaves the counts unequal and
        // makes the next opening rebuild.
        if (!row) continue;
        missionInfos.push_back(row->SetMissionInfo(target));
    }
}
