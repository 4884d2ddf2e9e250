/*
 * Turns won missions into reports to the game services. The step counts are fed in two ways:
 * LevelSuccess adds one step for a mission just won, while ReportWonLevels asks for the steps
 * already held and sends the difference. Both use AchievementSuccess for the single unlock.
 * Reports leave through replaceable static functions whose defaults forward to
 * services::GameServices, and their outcome is only logged. Init has to fill the lists and set
 * active before anything is sent.
 */
#include "progression/achievements/AchievementManager.h"

#include <algorithm>

#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "progression/achievements/GPGSIds.h"
#include "services/game_services/GameServices.h"

std::function<void(const std::string&, double, AchievementManager::Done)> AchievementManager::reportProgress =
    AchievementManager::GameServicesReportProgress;
std::function<void(const std::string&, int32_t, AchievementManager::Done)> AchievementManager::incrementAchievement =
    AchievementManager::GameServicesIncrement;
std::function<void(AchievementManager::StepsDone)> AchievementManager::loadSteps = AchievementManager::GameServicesLoadSteps;
std::vector<AchievementManager::Achievement> AchievementManager::achievements;
std::vector<AchievementManager::Achievement> AchievementManager::levelNumberAchievements;
bool AchievementManager::active = false;
// Restores the default functions and empties the lists, so neither a replaced function nor an
// earlier Init outlives a reset.
static const engine::StaticReset resetStatics("AchievementManager", [] {
    AchievementManager::reportProgress = AchievementManager::GameServicesReportProgress;
    AchievementManager::incrementAchievement = AchievementManager::GameServicesIncrement;
    AchievementManager::loadSteps = AchievementManager::GameServicesLoadSteps;
    AchievementManager::achievements.clear();
    AchievementManager::levelNumberAchievements.clear();
    AchievementManager::active = false;
});

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void AchievementManager::GameServicesReportProgress(const std::string& id, double percent, Done done) {
    services::GameServices::Instance().ReportProgress(id, percent, std::move(done));
}

void AchievementManager::GameServicesIncrement(const std::string& id, int32_t steps, Done done) {
    services::GameServices::Instance().IncrementAchievement(id, steps, std::move(done));
}

void AchievementManager::GameServicesLoadSteps(StepsDone done) {
    services::GameServices::Instance().LoadAchievements([done = std::move(done)](const std::vector<services::AchievementState>& list) {
        std::vector<std::pair<std::string, int32_t>> steps;
        for (const auto& a : list) steps.emplace_back(a.id, a.currentSteps);
        if (done) done(steps);
    });
}

void AchievementManager::Init() {
    // The second argument picks the constructor: a string sets the name that AchievementSuccess
    // looks up, a number sets the step target used by LevelSuccess and ReportWonLevels. Entries
    // are appended, so the lists need to be empty beforehand.
    achievements.emplace_back(GPGSIds::achievement_first_steps, std::string("First_steps"));
    levelNumberAchievements.emplace_back(GPGSIds::achievement_yeoman, 2);
    levelNumberAchievements.emplace_back(GPGSIds::achievement_knight, 5);
    levelNumberAchievements.emplace_back(GPGSIds::achievement_baron, 10);
    levelNumberAchievements.emplace_back(GPGSIds::achievement_lord, 20);
    active = true;
}

void AchievementManager::AchievementSuccess(const std::string& name) {
    if (!active) return;
    for (const Achievement& a : achievements) {
        if (a.name != name || !reportProgress) continue;
        // The callback captures this copy, so it can still name the achievement if the list is
        // cleared before the answer arrives.
        const std::string id = a.id;
        reportProgress(id, 100.0, [id](bool ok) {
            engine::Debug::Log("Unlock achievement '" + id + "' by rezult '" + Flag(ok) + "'");
        });
    }
}

void AchievementManager::LevelSuccess(int32_t lastlevel) {
    if (!active || lastlevel != ActiveMissionData::levelId) return;
    for (const Achievement& a : levelNumberAchievements) {
        // A count takes steps only from missions below its target: index 4 adds one to the counts
        // of 5, 10 and 20 and skips the count of 2.
        if (a.maxProgress() <= lastlevel || !incrementAchievement) continue;
        const std::string id = a.id;
        incrementAchievement(id, 1, [id](bool ok) {
            engine::Debug::Log("Increment achievement '" + id + "' by rezult '" + Flag(ok) + "'");
        });
    }
    if (lastlevel == 0) AchievementSuccess("First_steps");
}

void AchievementManager::CalculateAchivmentProgress(int32_t lastLevel) {
    for (int32_t l = 0; l < lastLevel; ++l) LevelSuccess(l);
}

void AchievementManager::ReportWonLevels(int32_t wonLevels) {
    if (!active || wonLevels <= 0) return;
    AchievementSuccess("First_steps");
    if (!loadSteps || !incrementAchievement) return;
    loadSteps([wonLevels](const std::vector<std::pair<std::string, int32_t>>& steps) {
        // Tested again because a reset may have come between the request and its answer.
        if (!active || !incrementAchievement) return;
        for (const Achievement& a : levelNumberAchievements) {
            int32_t have = 0;
            for (const auto& [id, n] : steps)
                if (id == a.id) have = n;
            // The target caps the count: 7 won missions want 2, 5, 7 and 7 steps for the targets
            // 2, 5, 10 and 20. If the services hold 3 of the second, 2 are sent; an id they do not
            // list counts as 0 held.
            const int32_t want = std::min(wonLevels, a.maxProgress());
            if (want <= have) continue;
            const std::string id = a.id;
            incrementAchievement(id, want - have, [id](bool ok) {
                engine::Debug::Log("Increment achievement '" + id + "' by rezult '" + Flag(ok) + "'");
            });
        }
    });
}
