/*
 * Judges the running mission's targets against stocks, production, population and region
 * ownership, and ends the mission. SetMissionConfig copies the mission when the balance manager
 * raises its update event; CheckMissionStatus then calls MissionSuccess, MissionFailed or neither.
 * Both mark the mission as over before raising their event, and a first win then pays out and
 * saves. A missing progress controller counts as zero production, a missing region controller as
 * an empty map.
 */
#include "campaign/MissionController.h"

#include <exception>
#include <string>

#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/CampaignView.h"
#include "campaign/GameData.h"
#include "campaign/MissionKeeper.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "persistence/CloudSave.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/cards/ProgressSave.h"
#include "services/analytics/Analytics.h"

MissionController* MissionController::controller = nullptr;
engine::Event<> MissionController::E_MissionSuccess;
engine::Event<> MissionController::E_MissionFailed;
static const engine::StaticReset resetStatics("MissionController", [] {
    MissionController::controller = nullptr;
    MissionController::E_MissionSuccess.Clear();
    MissionController::E_MissionFailed.Clear();
});

namespace {
int32_t NextYear(EFactoryType type) {
    return ProgressController::controller ? ProgressController::controller->CalcNextYearProduction(type) : 0;
}
// Hands out a reference, so the empty fallback is static and outlives the call.
const std::vector<engine::Ref<Region>>& Map() {
    static const std::vector<engine::Ref<Region>> none;
    return RegionController::controller ? RegionController::controller->regions : none;
}
}  // namespace

MissionController::MissionController() : playerDataSO(&PlayerDataSO::Shared()) {}

void MissionController::Awake() {
    controller = this;
    BalanceManager::E_UpdateConfig.Add(this, &MissionController::SetMissionConfig);
}

void MissionController::OnDestroy() {
    BalanceManager::E_UpdateConfig.Remove(this, &MissionController::SetMissionConfig);
    if (controller == this) controller = nullptr;
}

// Takes a copy, so the targets stay as they were at this moment. A level without a mission clears
// the old one, and the counter then reads "0/0".
void MissionController::SetMissionConfig() {
    const Mission* current = BalanceManager::GetMissionConfig();
    mission = current ? std::optional<Mission>(*current) : std::nullopt;
    if (missionCounterText) missionCounterText->text = CounterText(0);
}

std::string MissionController::CounterText(int64_t met) const {
    const long long targets = mission ? static_cast<long long>(mission->missions.size()) : 0;
    return engine::i18n::Tr("{met}/{targets}", {{"met", engine::i18n::Number(met)}, {"targets", engine::i18n::Number(targets)}});
}

std::optional<bool> MissionController::IsMet(const MissionTarget& t) const {
    switch (t.types) {
        case MissionType::CollectGold: return GameData::Gold() >= t.target;
        case MissionType::CollectWood: return GameData::Wood() >= t.target;
        case MissionType::CollectIron: return GameData::Iron() >= t.target;
        case MissionType::CollectFood: return GameData::Food() >= t.target;
        case MissionType::AnnualGrowthGold: return CheckGrowth(EFactoryType::GOLD, t.target);
        case MissionType::AnnualGrowthWood: return CheckGrowth(EFactoryType::WOOD, t.target);
        case MissionType::AnnualGrowthIron: return CheckGrowth(EFactoryType::IRON, t.target);
        case MissionType::AnnualGrowthFood: return CheckGrowth(EFactoryType::FOOD, t.target);
        case MissionType::StatePopulation: return ProgressController::SumPopulation(GameData::regions) >= t.target;
        case MissionType::TakeOverContinent: return IsAllRegionOwned();
        // The target is compared with the current year itself, not with a number of years played.
        case MissionType::HoldOutForYears: return IsAnyRegionOwned() && GameData::currenYear() >= t.target;
    }
    return std::nullopt;
}

// Taking over the continent reports only 1 or 0, not how many regions are held.
int32_t MissionController::GetMissionProgress(const MissionTarget& t) const {
    switch (t.types) {
        case MissionType::CollectGold: return GameData::Gold();
        case MissionType::CollectWood: return GameData::Wood();
        case MissionType::CollectIron: return GameData::Iron();
        case MissionType::CollectFood: return GameData::Food();
        case MissionType::AnnualGrowthGold: return NextYear(EFactoryType::GOLD);
        case MissionType::AnnualGrowthWood: return NextYear(EFactoryType::WOOD);
        case MissionType::AnnualGrowthIron: return NextYear(EFactoryType::IRON);
        case MissionType::AnnualGrowthFood: return NextYear(EFactoryType::FOOD);
        case MissionType::StatePopulation: return ProgressController::SumPopulation(GameData::regions);
        case MissionType::TakeOverContinent: return IsAllRegionOwned() ? 1 : 0;
        case MissionType::HoldOutForYears: return GameData::currenYear();
    }
    return -1;
}

std::vector<MissionTarget> MissionController::GetMissionsTarget() const {
    return mission ? mission->missions : std::vector<MissionTarget>{};
}

bool MissionController::CheckGrowth(EFactoryType type, int32_t target) const { return NextYear(type) >= target; }

// Owner 0 is the player; empty references are skipped.
bool MissionController::IsAnyRegionOwned() const {
    for (const auto& r : Map())
        if (r && r->ownerId() == 0) return true;
    return false;
}

// True for an empty map as well, since no region there belongs to another. CheckMissionStatus asks
// IsAnyRegionOwned first, so an empty map ends in defeat, not victory.
bool MissionController::IsAllRegionOwned() const {
    for (const auto& r : Map())
        if (r && r->ownerId() != 0) return false;
    return true;
}

void MissionController::CheckMissionStatus() {
    if (!mission) return;  // no mission for this level: nothing to win or lose
    bool all = true;
    int32_t met = 0;
    for (const MissionTarget& t : mission->missions) {
        const std::optional<bool> done = IsMet(t);
        // An unknown type neither blocks the victory nor counts as met, but CounterText still
        // includes it in the total: with one unknown among three targets the counter stops at
        // "2/3".
        if (!done) continue;
        all = all && *done;
        met += *done ? 1 : 0;
    }
    WriteCounter(met);

    // One outcome per year end. A lost realm loses whatever the stocks say (wood and iron
    // need no region); targets met at the year end that passes the limit still count, since
    // they were reached within the last allowed year, but no later year end wins.
    const int64_t year = GameData::currenYear();
    // With a limit of 10, year 11 wins if all targets are met and loses otherwise, and year 12
    // loses either way. Up to year 10 unmet targets decide nothing and play goes on. The sum is
    // done in 64 bits, so the largest limit cannot overflow.
    if (!IsAnyRegionOwned()) MissionFailed();
    else if (all && year <= static_cast<int64_t>(mission->yearsLimit) + 1) MissionSuccess();
    else if (mission->yearsLimit < year) MissionFailed();
}

void MissionController::WriteCounter(int32_t met) {
    if (missionCounterText)
        missionCounterText->text = CounterText(met);
}

void MissionController::MissionSuccess() {
    engine::Debug::Log("Mission success");
    // Comes before the event: once the mission is over the keeper writes no more saves of it, so
    // nothing the handlers trigger can store a decided mission as one to continue.
    MissionKeeper::MissionOver();
    E_MissionSuccess.Invoke();

    const int32_t gems = mission ? mission->gems : 0;
    // Must be worked out before lastLevel moves on below. With lastLevel at 5, winning level 5 is
    // a first win and raises it to 6; winning level 5 again, or any lower level, is a replay and
    // earns nothing.
    const bool firstWin = playerDataSO && ActiveMissionData::levelId == playerDataSO->lastLevel();

    // The gains are applied and saved before the result shows them, so a game that dies on
    // the result screen keeps them: the result shows once the save is on disk.
    auto showResult = [gems, firstWin](bool) {
        // The values are captured by copy, because the callback may run after this method has
        // returned.
        CampaignView::Current().LevelResult(true, firstWin ? gems : 0);
    };
    if (firstWin) {
        // Runs while lastLevel still names the level just won. A standard exception is only
        // logged, so the player still gets the next level and the diamonds.
        try {
            AchievementManager::LevelSuccess(playerDataSO->lastLevel());
        } catch (const std::exception&) {
            engine::Debug::LogError("[MissionController] AchivementManager.LevelSuccess error! Level: " +
                                    std::to_string(playerDataSO->lastLevel()));
        }
        playerDataSO->lastLevel(ActiveMissionData::levelId + 1);
        // A reward of zero or less is left out, so a mission can never take diamonds away.
        if (gems >= 1) playerDataSO->diamonds(playerDataSO->diamonds() + gems);
        // Follows both changes, so the new level and the diamonds go into the same save.
        progression::SaveLocal(showResult);
    } else {
        showResult(true);
    }

    if (CloudSave::instance) CloudSave::Save();

    // lastLevel - 1 after the award: on a replay that is the newest mission won, not the one played.
    const int32_t level = playerDataSO ? playerDataSO->lastLevel() - 1 : -1;
    services::IAnalytics& analytics = services::Analytics::Instance();
    // Winning level 5 for the first time reports 5; replaying level 2 afterwards still reports 5.
    analytics.LogEvent("Mission_success_" + std::to_string(level));
    analytics.LogEvent("Mission_success", "level", static_cast<int64_t>(level));
}

// Changes no level and no diamonds, so the result is shown at once without waiting for a save.
void MissionController::MissionFailed() {
    engine::Debug::Log("Mission failed");
    MissionKeeper::MissionOver();
    E_MissionFailed.Invoke();
    CampaignView::Current().LevelResult(false, 0);
    // Without the - 1 used after a win, because a defeat does not move lastLevel. This is the
    // newest open level: with lastLevel at 5, losing a replay of level 2 reports 5.
    const int32_t level = playerDataSO ? playerDataSO->lastLevel() : 0;
    services::IAnalytics& analytics = services::Analytics::Instance();
    analytics.LogEvent("Mission_failed_" + std::to_string(level));
    analytics.LogEvent("Mission_failed", "level", static_cast<int64_t>(level));
}
