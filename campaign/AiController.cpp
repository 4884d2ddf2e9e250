/*
 * Plays a computer rival, driven by two events: a configuration update refills its settings and
 * purse, and a year end runs YearAction. That step drops lost regions, raises armies, gives
 * marching orders and collects income last, so raises are paid from gold earned earlier. Marching
 * plans live in armyWrappers across years, and a plan is dropped once it offers no next step.
 */
#include "campaign/AiController.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <string>

#include "balance/BalanceManager.h"
#include "campaign/Army.h"
#include "campaign/CampaignRules.h"
#include "campaign/ChangeRandom.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/Saturating.h"
#include "campaign/Tools.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "progression/cards/CardManager.h"

void AiController::Awake() {
    const std::string& name = gameObject()->name;
    constexpr std::string_view prefix = "AiController_";
    // An id set beforehand wins over the name. "AiController_3" gives 3; when no digits follow the
    // prefix, from_chars leaves the id at 0.
    if (controllerId == 0 && name.starts_with(prefix)) {
        const char* digits = name.c_str() + prefix.size();
        std::from_chars(digits, name.c_str() + name.size(), controllerId);
    }
    BalanceManager::E_UpdateConfig.Add(this, &AiController::UpdateAiConfig);
    // The id must be settled by now, because it decides this rival's place among the year-end
    // handlers.
    ProgressController::E_EndYear.AddAt(ProgressController::RivalPlace(controllerId), this, &AiController::YearAction);
}

void AiController::OnDestroy() {
    BalanceManager::E_UpdateConfig.Remove(this, &AiController::UpdateAiConfig);
    ProgressController::E_EndYear.Remove(this, &AiController::YearAction);
}

::AiConfig AiController::GetDefaultConfig() {
    ::AiConfig c;
    c.waitTime = 2;
    c.armyCreateActivity = 6;
    c.armyMoveActivity = 50;
    c.maxArmies = 10;
    // With an empty purse the first active year end can raise nothing; it only collects 1000,
    // which the next one can spend.
    c.startGold = 0;
    c.goldPerYear = 1000;
    c.goldGrowRate = 1.05f;
    c.buyRegionCoef = 50;
    c.armiesParam = {
        {ArmiesType::VILLAGER, 100, 1.0f, 1000},  {ArmiesType::SWORDMAN, 250, 0.5f, 2500},
        {ArmiesType::ARCHERS, 500, 0.3f, 5000},   {ArmiesType::BERSERK, 1000, 0.2f, 10000},
        {ArmiesType::MAGE, 2000, 0.1f, 20000},
    };
    return c;
}

// Rival 1 reads entry 0 of the balance. A maxArmies of -1 marks a missing configuration and brings
// in the defaults. Every call also sets the purse back to startGold, so gold gathered before it is
// lost.
void AiController::UpdateAiConfig() {
    ::AiConfig c = BalanceManager::GetAiConfig(controllerId - 1);
    if (c.maxArmies == -1) {
        engine::Debug::Log("[AiController] AIController " + std::to_string(controllerId) + " use default configuration");
        c = GetDefaultConfig();
    }
    Gold = c.startGold;
    maxArmies = c.maxArmies;
    goldPerYear = c.goldPerYear;
    goldGrowRate = c.goldGrowRate;
    waitTime = c.waitTime;
    armyCreateActivity = c.armyCreateActivity;
    armyMoveActivity = c.armyMoveActivity;
    buyRegionCoef = c.buyRegionCoef;
    armiesParam = std::move(c.armiesParam);
}

void AiController::YearAction() {
    // Years before waitTime bring no income either, since the whole step is skipped.
    if (GameData::currenYear() < waitTime) return;
    RemoveLostRegions();
    if (regions.empty()) {
        engine::Debug::Log("[AiController] Ai die");
        return;
    }
    // Clearing before the raises frees last year's recruits to march, while those raised below are
    // held back until the next year end.
    newArmies.clear();

    // The bounds are drawn afresh before every test: draw(1, n) is 1 to n - 1, or 1 for n <= 2.
    for (int32_t pass = 0; pass < engine::Random::Range(1, armyCreateActivity); ++pass) {
        if (static_cast<int64_t>(armies.size()) <= maxArmies) CreateArmy(Tools::Random(regions));
    }
    // The first test always passes, so MoveArmy runs at least once; with no armies its own loop
    // does nothing.
    for (int32_t pass = 0; pass < engine::Random::Range(1, static_cast<int32_t>(armies.size())); ++pass) MoveArmy();

    // A purse and an income that reach the int32 ceiling stay there.
    Gold = saturating::Add(Gold, goldPerYear);
    // Grows after the payment: at 1000 a year and a rate of 1.05, the purse gets 1000, then 1050,
    // then 1102.
    goldPerYear = saturating::Truncate(goldGrowRate * static_cast<float>(goldPerYear));
}

void AiController::CreateArmy(Region* region) {
    std::vector<float> weights;
    weights.reserve(armiesParam.size());
    for (const ArmiesParam& p : armiesParam) weights.push_back(p.spawnWeight);
    // The kind is drawn before the purse is looked at, so a draw that is too dear raises nothing
    // instead of falling back to a cheaper kind.
    const ArmiesParam* kind = ChangeRandom::GetRandom(armiesParam, weights);
    if (!kind || kind->cost <= 0 || kind->cost > Gold) return;

    Gold -= kind->cost;
    const engine::ui::SpriteRef icon = CardManager::instance ? CardManager::instance->GetCardIcon(kind->armiesType) : nullptr;
    Army* army = RegionController::controller
                     ? RegionController::controller->CreateArmy(kind->armyPower, region, controllerId, icon)
                     : nullptr;
    armies.emplace_back(army);
    newArmies.emplace_back(army);
}

void AiController::MoveArmy() {
    // Tries at most as many random draws as there are armies, capped by armyMoveActivity, and
    // stops at the first army that has a next step. The same army can be drawn twice.
    for (size_t pass = 0; pass < armies.size() && static_cast<int64_t>(pass) < armyMoveActivity; ++pass) {
        Army* army = Tools::Random(armies);
        if (!army || army->GetTargetRegion() ||
            std::find(newArmies.begin(), newArmies.end(), army) != newArmies.end())
            continue;
        Region* goal = Tools::Random(PathSearch::FindNeigborsEnemyRegion(regions));
        Region* next = GetNextRegion(CreateWrapper(army, goal));
        if (next) {
            army->SetTargetRegion(next);
            return;
        }
        // The plan is used up or had no path. Dropping it lets a later draw plan toward a new
        // goal, since CreateWrapper would otherwise return the old plan again.
        auto it = std::find_if(armyWrappers.begin(), armyWrappers.end(), [&](const ArmyWrapper& w) { return w.army == army; });
        if (it != armyWrappers.end()) armyWrappers.erase(it);
    }
}

void AiController::RemoveLostRegions() {
    std::vector<engine::Ref<Region>> kept;
    kept.reserve(regions.size());
    for (const auto& r : regions)
        if (r && r->ownerId() == controllerId) kept.push_back(r);
    regions = std::move(kept);
}

// The pointer leads into armyWrappers, so it must not be kept across a call that adds or erases
// plans.
ArmyWrapper* AiController::GetWrapperForArmy(Army* army) {
    if (!army) return nullptr;
    for (ArmyWrapper& w : armyWrappers)
        if (w.army == army) return &w;
    return nullptr;
}

bool AiController::IsValidePath(Army* army) { return GetWrapperForArmy(army) != nullptr; }

ArmyWrapper* AiController::CreateWrapper(Army* army, Region* target) {
    if (ArmyWrapper* existing = GetWrapperForArmy(army)) return existing;
    // Plans of armies that are gone are never matched again.
    std::erase_if(armyWrappers, [](const ArmyWrapper& w) { return !w.army; });
    static const std::vector<engine::Ref<Region>> none;
    const auto& graph = RegionController::controller ? RegionController::controller->regions : none;
    armyWrappers.push_back({army, PathSearch::Search(graph, army ? army->region.get() : nullptr, target)});
    return &armyWrappers.back();
}

// On a path A, B, C an army in B gets C, one in C gets none, and one standing off the path is sent
// to A.
Region* AiController::GetNextRegion(const ArmyWrapper* wrapper) const {
    if (!wrapper || !wrapper->army || !wrapper->path) return nullptr;
    const PathSearch::Path& path = *wrapper->path;
    Region* here = wrapper->army->region.get();
    size_t next = 0;  // the army's region is not on the path: the first step
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == here) {
            next = i + 1;
            break;
        }
    }
    return next < path.size() ? path[next].get() : nullptr;
}

bool AiController::AsseptBuyRegion(Region* targetRegion, int32_t sum) const {
    return targetRegion && CampaignRules::AcceptsOffer(*this, *targetRegion, sum);
}
