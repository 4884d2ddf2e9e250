#pragma once
// Checks the mission's targets at the end of every year, decides victory or defeat, and awards
// the first completion of a level: the next level opens and the mission's diamonds are added.
// Every victory then uploads the progress to the cloud; victories and defeats are reported to
// analytics. The chest a first win may give is decided by the handlers of E_MissionSuccess,
// before the next level opens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/MissionConfig.h"
#include "campaign/EFactoryType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PlayerDataSO;

class MissionController : public engine::Component {
public:
    static MissionController* controller;

    static engine::Event<> E_MissionSuccess;
    static engine::Event<> E_MissionFailed;

    // The current mission, taken at mission start; none when the level id names no mission,
    // in which case the year ends decide nothing.
    std::optional<Mission> mission;
    PlayerDataSO* playerDataSO;
    engine::Ref<engine::ui::Text> missionCounterText;  // CounterText: "2/3"

    MissionController();

    // The counter's text: how many of the mission's targets are met, of how many ("2/3").
    std::string CounterText(int64_t met) const;

    void SetMissionConfig();
    // One outcome per year end, in this order: the realm gone is a defeat; otherwise every
    // target of a known type met is a victory, even at the year end that passes the limit (but
    // never at a later one); otherwise a passed limit is a defeat.
    void CheckMissionStatus();
    // The progress figure of a target, -1 for a type the game does not know.
    int32_t GetMissionProgress(const MissionTarget& target) const;
    std::vector<MissionTarget> GetMissionsTarget() const;
    bool CheckGrowth(EFactoryType type, int32_t target) const;
    bool IsAnyRegionOwned() const;
    bool IsAllRegionOwned() const;
    void MissionSuccess();
    void MissionFailed();

    void Awake() override;
    void OnDestroy() override;

private:
    // Whether a target is met; none for a type the game does not know.
    std::optional<bool> IsMet(const MissionTarget& target) const;
    void WriteCounter(int32_t met);
};
