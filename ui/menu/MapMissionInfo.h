#pragma once
// The briefing panel of the mission map: the chosen mission's map, start resources, start
// production, year limit and target rows, beside the boost selection. Its play button starts
// the mission.

#include <cstdint>
#include <vector>

#include "balance/MissionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "ui/menu/ShowMissionInfo.h"

struct MissionListSO;

class MapMissionInfo : public engine::Component {
public:
    static MapMissionInfo* instance;

    engine::Ref<engine::ui::Text> missionResourses, missionProduction, missionYearsLimit;
    engine::Ref<engine::ui::Text> missionMap;  // the map the mission is played on
    engine::Ref<engine::GameObject> missionContent;  // parent of the target rows
    engine::Prefab slot;                              // a target row
    std::vector<engine::Ref<ShowMissionInfo>> missions;
    engine::Ref<engine::GameObject> Canvas;           // the panel
    std::vector<engine::Ref<engine::GameObject>> hidingObject;  // hidden while the panel is open
    int32_t selectedLevel = 0;
    MissionListSO* missionsSO = nullptr;  // the shared mission list when unset

    void ShowCanvas(int32_t missionId);
    void HideCanvas();
    void UpdateUi(int32_t missionId);
    // The play button.
    void OpenLevel();
    void FillMissionList(const std::vector<MissionTarget>& targets);

    void Awake() override;
    void OnDestroy() override;
};
