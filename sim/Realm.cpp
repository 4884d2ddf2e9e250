/*
 * Reads the running campaign for the bots and turns its figures into stocks, yearly changes, gains
 * and army strengths. Most functions only read; TakeFreeLand combines the map and army checks and
 * then acts through campaign commands.
 */
#include "sim/Realm.h"

#include <algorithm>

#include "balance/ArmiesConfigSO.h"
#include "balance/BalanceManager.h"
#include "campaign/Army.h"
#include "campaign/CampaignRules.h"
#include "campaign/Commands.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "progression/cards/CardManager.h"

namespace sim {

Stocks Now() { return {GameData::Gold(), GameData::Wood(), GameData::Iron(), GameData::Food()}; }

Stocks Income() {
    const ProgressController* p = ProgressController::controller;
    if (!p) return {};
    // Whole food only: with 100 people per food, 250 people eat 2. The divisor is kept at 1 or
    // more against a zero setting.
    const int32_t eaten = ProgressController::SumPopulation(GameData::regions) / std::max(1, p->foodPerOnePopulation);
    return {p->CalcNextYearProduction(EFactoryType::GOLD), p->CalcNextYearProduction(EFactoryType::WOOD),
            p->CalcNextYearProduction(EFactoryType::IRON), p->CalcNextYearProduction(EFactoryType::FOOD) - eaten};
}

Stocks UpgradeGain(EFactoryType kind, const UpgradeParams& upgrade) {
    Stocks gain{};
    const ProgressController* p = ProgressController::controller;
    const int32_t i = StockIndex(kind);
    const int32_t base = ProgressController::GetBaseProduction(kind);
    const float rate = CampaignRules::RateOf(kind);
    // Both base and rate are divisors below, so a resource without factories or rate reports no
    // gain.
    if (!p || i < 0 || base <= 0 || rate <= 0) return gain;
    const float now = static_cast<float>(p->CalcNextYearProduction(kind));
    const float factories = static_cast<float>(base + upgrade.baseProduction) / static_cast<float>(base);
    // Scaling the current production keeps its other multipliers. With 100 now, base 10 and rate
    // 1, an upgrade of 5 base and 0.5 rate gives 100 * 1.5 * 1.5 = 225, a gain of 125.
    const float after = now * (rate + upgrade.addRate) / rate * factories;
    gain[static_cast<size_t>(i)] = static_cast<int64_t>(after - now);
    return gain;
}

int32_t YearsLeft() {
    const Mission* mission = BalanceManager::GetMissionConfig();
    // The current year counts: at limit 20, year 20 leaves 1 and year 21 leaves 0.
    return mission ? std::max(0, mission->yearsLimit - GameData::currenYear() + 1) : 0;
}

bool IsRival(int32_t owner) { return owner == 1 || owner == 2; }
bool IsFreeLand(int32_t owner) { return owner != 0 && !IsRival(owner); }

bool BordersRival(const Region& region) {
    return std::any_of(region.neigborRegions.begin(), region.neigborRegions.end(),
                       [](const auto& n) { return n && IsRival(n->ownerId()); });
}

bool HasArmy(Region& region) {
    // Army slots are numbered from 1, so the loop includes MAX_ARMIES.
    for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot)
        if (Army* a = region.GetArmy(slot); a && a->ownerId() == 0) return true;
    return false;
}

int32_t Defence(Region& region) {
    int32_t power = 0;
    for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot)
        if (Army* a = region.GetArmy(slot); a && a->ownerId() != 0) power += a->armyPower();
    return power;
}

bool Targeted(const Region& target) {
    for (const auto& r : GameData::regions) {
        if (!r) continue;
        for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot)
            if (Army* a = r->GetArmy(slot); a && a->ownerId() == 0 && a->GetTargetRegion() == &target) return true;
    }
    return false;
}

int32_t PowerOf(ArmiesType kind) {
    const CardManager* cards = CardManager::instance;
    return cards ? std::max(0, cards->GetCardPower(kind)) : 0;
}

const std::vector<cost>* PriceOf(ArmiesType kind) {
    for (const ArmiesConfig& c : ArmiesConfigSO::Shared().armiesConfigs)
        if (c.armiesType == kind) return &c.Cost;
    return nullptr;
}

void TakeFreeLand(const std::vector<ArmiesType>& kinds, const std::function<bool(const std::vector<cost>&, const Region&)>& allow) {
    if (!RegionController::controller) return;
    // A copy, so the loop stays valid if a command changes the realm's region list.
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        for (const auto& n : r->neigborRegions) {
            if (!n || !IsFreeLand(n->ownerId()) || Targeted(*n)) continue;
            const int32_t slot = r->GetFreeArmyPoint();
            // No free slot in this region, so its other neighbours are skipped and the next region
            // is tried.
            if (slot < 1) break;
            const int32_t defence = Defence(*n);
            for (ArmiesType kind : kinds) {
                const std::vector<cost>* price = PriceOf(kind);
                // Power must exceed the defence: against 5, a kind of power 5 is passed over and
                // one of 6 qualifies. The caller's rule is asked last, about affordable kinds
                // only.
                if (!price || PowerOf(kind) <= defence || !commands::Afford(*price) || !allow(*price, *n)) continue;
                if (commands::Execute(commands::RaiseArmy{r->regionId, slot, kind}))
                    commands::Execute(commands::OrderMarch{r->regionId, slot, n->regionId});
                // The first kind to qualify ends the search, whether or not the raise succeeded,
                // so a neighbour gets at most one attempt per bordering region.
                break;
            }
        }
    }
}

}  // namespace sim
