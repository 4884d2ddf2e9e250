/*
 * Builds the result text line by line from the mission's targets and the campaign's current state.
 * A victory lists each target that has a text; a defeat names either the lost realm or the unmet
 * targets. It only reads, so it must run while the mission, regions and year still stand as the
 * deciding year end left them.
 */
#include "ui/campaign_screen/MissionRecap.h"

#include <algorithm>

#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "ui/menu/ShowMissionInfo.h"

namespace mission_recap {

namespace {

using engine::i18n::Number;
using engine::i18n::Tr;
using engine::i18n::TrN;

// What an unmet target still lacks, as the player would count it.
std::string StillNeeded(const MissionController& missions, const MissionTarget& t) {
    const int32_t progress = missions.GetMissionProgress(t);
    switch (t.types) {
        case MissionType::TakeOverContinent: {
            // Any owner but 0 counts, so free land is included with the rivals' regions.
            int32_t others = 0;
            if (RegionController::controller)
                for (const auto& r : RegionController::controller->regions)
                    if (r && r->ownerId() != 0) ++others;
            return TrN("{n} region still to take", "{n} regions still to take", others);
        }
        case MissionType::HoldOutForYears:
            return Tr("reached year {year} of {target}", {{"year", Number(progress)}, {"target", Number(t.target)}});
        default:
            // A target of 500 with progress 320 gives 180. The subtraction is done in 64 bits so
            // that it cannot overflow, and the floor of 0 keeps an exceeded target from reading as
            // negative.
            return Tr("{n} more needed", {{"n", Number(std::max<int64_t>(0, static_cast<int64_t>(t.target) - progress))}});
    }
}

}  // namespace

std::string Recap(const MissionController& missions, bool victory) {
    if (!missions.mission) return {};
    const Mission& mission = *missions.mission;
    // The mission starts in year 1; the year end that decided it made the current year.
    const int32_t taken = std::max(0, GameData::currenYear() - 1);
    std::string out;
    // The newline goes before every line but the first, so the text never ends in one.
    const auto line = [&](const std::string& text) { out += (out.empty() ? "" : "\n") + text; };

    if (victory) {
        line(TrN("Every target met in {n} year of {limit}:", "Every target met in {n} years of {limit}:", taken,
                 {{"limit", Number(mission.yearsLimit)}}));
        for (const MissionTarget& t : mission.missions) {
            const std::string name = ShowMissionInfo::ParseMissionText(t);
            if (!name.empty()) line(name);
        }
        return out;
    }
    // Tested before the year limit: a realm with no region left gets this single line, whatever
    // its targets still lacked.
    if (!missions.IsAnyRegionOwned()) {
        line(Tr("Your realm lost its last region in year {year}.", {{"year", Number(GameData::currenYear() - 1)}}));
        return out;
    }
    // The count is the limit: languages that decline "year" after a number need its form.
    line(TrN("The {n}-year limit has passed. Still needed:", "The {n}-year limit has passed. Still needed:",
             mission.yearsLimit));
    for (const MissionTarget& t : mission.missions) {
        const std::string name = ShowMissionInfo::ParseMissionText(t);
        // A target already met at the defeat is left out, as is one without a text.
        if (name.empty() || missions.GetMissionProgress(t) >= t.target) continue;
        line(Tr("{target}: {needed}", {{"target", name}, {"needed", StillNeeded(missions, t)}}));
    }
    return out;
}

}  // namespace mission_recap
