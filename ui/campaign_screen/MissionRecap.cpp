#include "ui/campaign_screen/MissionRecap.h"

#include <algorithm>

#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "ui/menu/ShowMissionInfo.h"

namespace mission_recap {

namespace {

std::string Years(int32_t n) { return std::to_string(n) + (n == 1 ? " year" : " years"); }

// What an unmet target still lacks, as the player would count it.
std::string StillNeeded(const MissionController& missions, const MissionTarget& t) {
    const int32_t progress = missions.GetMissionProgress(t);
    switch (t.types) {
        case MissionType::TakeOverContinent: {
            int32_t others = 0;
            if (RegionController::controller)
                for (const auto& r : RegionController::controller->regions)
                    if (r && r->ownerId() != 0) ++others;
            return std::to_string(others) + (others == 1 ? " region" : " regions") + " still to take";
        }
        case MissionType::HoldOutForYears:
            return "reached year " + std::to_string(progress) + " of " + std::to_string(t.target);
        default:
            return std::to_string(std::max<int64_t>(0, static_cast<int64_t>(t.target) - progress)) + " more needed";
    }
}

}  // namespace

std::string Recap(const MissionController& missions, bool victory) {
    if (!missions.mission) return {};
    const Mission& mission = *missions.mission;
    // The mission starts in year 1; the year end that decided it made the current year.
    const int32_t taken = std::max(0, GameData::currenYear() - 1);
    std::string out;
    const auto line = [&](const std::string& text) { out += (out.empty() ? "" : "\n") + text; };

    if (victory) {
        line("Every target met in " + Years(taken) + " of " + std::to_string(mission.yearsLimit) + ":");
        for (const MissionTarget& t : mission.missions) {
            const std::string name = ShowMissionInfo::ParseMissionText(t);
            if (!name.empty()) line(name);
        }
        return out;
    }
    if (!missions.IsAnyRegionOwned()) {
        line("Your realm lost its last region in year " + std::to_string(GameData::currenYear() - 1) + ".");
        return out;
    }
    line("The " + std::to_string(mission.yearsLimit) + "-year limit has passed. Still needed:");
    for (const MissionTarget& t : mission.missions) {
        const std::string name = ShowMissionInfo::ParseMissionText(t);
        if (name.empty() || missions.GetMissionProgress(t) >= t.target) continue;
        line(name + ": " + StillNeeded(missions, t));
    }
    return out;
}

}  // namespace mission_recap
