#include "sim/BotPlayer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "balance/ArmiesConfigSO.h"
#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Army.h"
#include "campaign/CampaignRules.h"
#include "campaign/Commands.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "progression/cards/CardManager.h"
#include "sim/Realm.h"

namespace sim {

namespace {

bool Priced(ArmiesType kind) {
    for (const ArmiesConfig& c : ArmiesConfigSO::Shared().armiesConfigs)
        if (c.armiesType == kind) return true;
    return false;
}

// Whether a target of the mission being played asks the yearly production of this resource
// to grow (AnnualGrowthGold .. AnnualGrowthFood are the resource kinds' numbers plus 400).
bool GrowthAsked(EFactoryType kind) {
    std::vector<MissionTarget> targets;
    if (const MissionController* c = MissionController::controller; c && c->mission) targets = c->GetMissionsTarget();
    else if (const Mission* mission = BalanceManager::GetMissionConfig()) targets = mission->missions;
    const auto growth = static_cast<MissionType>(static_cast<int32_t>(kind) + 400);
    return std::any_of(targets.begin(), targets.end(), [&](const MissionTarget& t) { return t.types == growth; });
}

}  // namespace

std::vector<ArmiesType> BotPlayer::DeckKinds() {
    std::vector<ArmiesType> kinds;
    const CardManager* cards = CardManager::instance;
    if (const std::vector<ArmiesType>* deck = cards ? cards->GetPlayerArmiesHeaps(cards->GetActiveArmiesHeap()) : nullptr) {
        for (ArmiesType kind : *deck)
            if (kind != ArmiesType::NONE && Priced(kind)) kinds.push_back(kind);
        return kinds;
    }
    for (const ArmiesConfig& c : ArmiesConfigSO::Shared().armiesConfigs) kinds.push_back(c.armiesType);
    return kinds;
}

void BotPlayer::PlayYear() {
    plan = SavingPlan::ForCurrentMission();
    BuyUpgrades();
    RaiseAndMarch();
    BuyRegions();
    EndYear();
}

void BotPlayer::BuyUpgrades() {
    // The kinds in the order of the upgrade pages it looks at, each upgrade in balance order.
    for (EFactoryType kind : {EFactoryType::FOOD, EFactoryType::GOLD, EFactoryType::WOOD, EFactoryType::IRON}) {
        const std::vector<UpgradeParams> offer = commands::UpgradesOf(kind);
        for (size_t i = 0; i < offer.size(); ++i) {
            const commands::BuyUpgrade buy{kind, static_cast<int32_t>(i)};
            if (commands::Check(buy) && WantsUpgrade(kind, offer[i])) commands::Execute(buy);
        }
    }
}

bool BotPlayer::WantsUpgrade(EFactoryType kind, const UpgradeParams& upgrade) const {
    if (!plan.Saving()) return kind == EFactoryType::FOOD || kind == EFactoryType::GOLD || GrowthAsked(kind);
    const Stocks now = Now(), income = Income(), gain = UpgradeGain(kind, upgrade);
    if (!plan.Allows(now, income, upgrade.Value, gain)) return false;
    // A collected resource's upgrade is worth it while it brings that goal in a year sooner.
    if (plan.Collects(kind)) return plan.Hastens(now, income, upgrade.Value, gain, kind);
    // Gold pays for everything; food is wanted while the realm eats more than it grows. Either
    // must earn back its own price before the year limit.
    if (kind != EFactoryType::GOLD && !(kind == EFactoryType::FOOD && income[3] < 0)) return false;
    const int32_t i = StockIndex(kind);
    int64_t ownCost = 0;
    for (const cost& c : upgrade.Value)
        if (c.Type == kind) ownCost += c.value;
    return gain[static_cast<size_t>(i)] * YearsLeft() > ownCost;
}

void BotPlayer::RaiseAndMarch() {
    ArmiesManager* armies = ArmiesManager::instance;
    if (!RegionController::controller) return;
    const std::vector<ArmiesType> deck = DeckKinds();
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        // While saving, a region on a rival's border keeps one army at home, and may raise it
        // from the savings as long as the goal is still met by the year limit.
        const bool guard = plan.Saving() && BordersRival(*r);
        const bool guarded = guard && HasArmy(*r);
        if (armies) {
            for (ArmiesType kind : deck) {
                const ArmiesConfig* price = armies->GetArmiesConfig(kind);
                if (!price || !ArmiesManager::IsEnoughResources(price->Cost)) continue;
                if (plan.Allows(Now(), Income(), price->Cost, {}, guard && !guarded ? YearsLeft() : 0)) {
                    commands::Execute(commands::RaiseArmy{r->regionId, r->GetFreeArmyPoint(), kind});
                    break;
                }
            }
        }
        bool kept = !guard;
        for (int32_t slot = 1; slot <= RegionController::MAX_ARMIES; ++slot) {
            Army* a = r->GetArmy(slot);
            if (!a || a->ownerId() != 0 || a->GetTargetRegion()) continue;
            if (!kept) {
                kept = true;
                continue;
            }
            for (const auto& n : r->neigborRegions) {
                if (n && n->ownerId() != 0) {
                    commands::Execute(commands::OrderMarch{r->regionId, slot, n->regionId});
                    break;
                }
            }
        }
    }
}

void BotPlayer::BuyRegions() {
    if (!RegionController::controller) return;
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r) continue;
        for (const auto& n : r->neigborRegions) {
            if (!n || (n->ownerId() != 1 && n->ownerId() != 2)) continue;
            const AiController* ai = RegionController::GetAiController(n->ownerId());
            const int32_t gold = GameData::Gold();
            if (!ai || gold <= 0) continue;
            // The rival's own rule says what it takes; the bot offers exactly that.
            const std::optional<int32_t> ask = CampaignRules::AskingPrice(*ai, *n);
            if (!ask || *ask > gold) continue;
            if (static_cast<float>(*ask) > maxPurchaseShare * static_cast<float>(gold)) continue;
            // The region's people pay gold from the next year end on.
            Stocks gain{};
            if (const int32_t people = ProgressController::SumPopulation(GameData::regions); people > 0)
                gain[0] = Income()[0] * n->regionPopulation / people;
            if (!plan.Allows(Now(), Income(), {cost{EFactoryType::GOLD, *ask}}, gain)) continue;
            commands::Execute(commands::MakeOffer{n->regionId, *ask});
            return;  // one purchase a year; the rival's purse and the map have changed
        }
    }
}

void BotPlayer::EndYear() { commands::Execute(commands::EndYear{}); }

}  // namespace sim
