#pragma once
// The tutorial mission's balance: its own mission record and map settings (assets/tutorial,
// written by scripts/make_balance.py beside the campaign's), handed to the balance manager for
// as long as the lesson's scene lives. The campaign then reads them as it reads any mission's.
//
// The scene loader asks the campaign to read its balance only for "GameMap", so this does it
// for the lesson once the scene's components are awake. No boost is taken into the lesson.

#include <filesystem>

#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "engine/core/Component.h"

class TutorialBalance : public engine::Component {
public:
    MissionListSO missions;
    MapConfigSO maps;

    // The folder holding MissionListSO.json and MapConfigSO.json; false (and an error logged)
    // when a file is missing or does not read.
    bool Load(const std::filesystem::path& folder);
    static std::filesystem::path ShippedFolder();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MissionListSO* previousMissions_ = nullptr;
    MapConfigSO* previousMaps_ = nullptr;
    bool lent_ = false;
};
