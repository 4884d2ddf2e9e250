#pragma once
// The campaign's mission panel: one target row per target of the running mission, with its
// progress.

#include <vector>

#include "balance/MissionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "ui/menu/ShowMissionInfo.h"

class MissionCanvas : public engine::Component {
public:
    static MissionCanvas* instance;

    engine::Ref<engine::GameObject> panel;    // child "Panel_missionInfo"
    engine::Ref<engine::GameObject> content;  // parent of the rows
    engine::Prefab slot;                      // the row template (an object with a ShowMissionInfo)
    std::vector<engine::Ref<ShowMissionInfo>> missionInfos;

    // Opens the panel; the rows are rebuilt when their number differs from the targets'.
    void ShowMission();
    void HideMission();
    void UpdateMission();
    void ClearMissionList();
    void FillMissionList(const std::vector<MissionTarget>& targets);

    void Awake() override;
    void OnDestroy() override;
};
