/*
 * Applies the player's commands to the campaign's state. The overloads that name regions by id
 * look them up through FindRegion and pass on to functions that take the region itself, where the
 * rules stand. An execute runs its check again, changes stocks, armies, owners or rates only if
 * that passes, and ends in Journalled, so a refusal leaves a journal line just as a success does.
 * The checks change nothing, and their early tests guard pointers that the execute functions later
 * use without testing.
 */
#include "campaign/Commands.h"

#include <string>

#include "balance/BalanceManager.h"
#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Army.h"
#include "campaign/CampaignRules.h"
#include "campaign/GameData.h"
#include "campaign/MissionKeeper.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/Saturating.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "progression/cards/CardManager.h"

namespace commands {

using engine::i18n::Mark;
using engine::i18n::Number;
using engine::i18n::Tr;

engine::Event<const JournalEntry&> E_Executed;
static const engine::StaticReset resetStatics("Commands", [] { E_Executed.Clear(); });

namespace {

// Null for a value outside the four kinds; IsStock relies on this to tell a stock from any other
// number.
const char* StockName(EFactoryType kind) {
    switch (kind) {
        case EFactoryType::GOLD: return "gold";
        case EFactoryType::WOOD: return "wood";
        case EFactoryType::IRON: return "iron";
        case EFactoryType::FOOD: return "food";
    }
    return nullptr;
}

int32_t StockOf(EFactoryType kind) {
    switch (kind) {
        case EFactoryType::GOLD: return GameData::Gold();
        case EFactoryType::WOOD: return GameData::Wood();
        case EFactoryType::IRON: return GameData::Iron();
        case EFactoryType::FOOD: return GameData::Food();
    }
    return 0;
}

// One sentence a stock, so that each language can decline the stock's name.
Verdict Short(EFactoryType kind, int64_t missing) {
    const engine::i18n::Arg n{"n", Number(missing)};
    switch (kind) {
        case EFactoryType::GOLD: return Verdict::Refused(Tr("Not enough gold: {n} more needed", {n}));
        case EFactoryType::WOOD: return Verdict::Refused(Tr("Not enough wood: {n} more needed", {n}));
        case EFactoryType::IRON: return Verdict::Refused(Tr("Not enough iron: {n} more needed", {n}));
        case EFactoryType::FOOD: return Verdict::Refused(Tr("Not enough food: {n} more needed", {n}));
    }
    return Verdict::Refused(Tr("No such upgrade"));
}

// The journal's line for a command: given in this year, with its outcome.
Verdict Journalled(CommandKind kind, std::vector<int32_t> args, Verdict verdict, int32_t year = GameData::currenYear()) {
    // The default year is read afresh at each call, when the line is written. The line is recorded
    // before the event is raised, so the journal comes first and the listeners after it.
    const JournalEntry entry{year, kind, std::move(args), verdict.done, verdict.reason};
    Journal::Current().Record(entry);
    E_Executed.Invoke(entry);
    return verdict;
}

// Raise compares a refusal's reason with this text to recognise the missing card manager, so the
// check and the comparison must share the constant.
constexpr const char* kNoCards = Mark("No army cards to raise it from");

Army* ArmyAt(Region* region, int32_t slot) { return region ? region->GetArmy(slot) : nullptr; }

const ArmiesConfig* PriceOf(ArmiesType kind) {
    return ArmiesManager::instance ? ArmiesManager::instance->GetArmiesConfig(kind) : nullptr;
}

// Whether a player upgrade's resource kind names one of the four stocks.
bool IsStock(EFactoryType kind) { return StockName(kind) != nullptr; }

}  // namespace

Verdict Afford(const std::vector<cost>& price) {
    // The price may name a stock twice; each entry is asked for on its own, as it is charged.
    for (const cost& c : price) {
        // An entry of an unknown kind is passed over, since no stock answers for it.
        if (!IsStock(c.Type)) continue;
        const int32_t have = StockOf(c.Type);
        // Having exactly the price is enough: for 40 wood, a stock of 40 passes and one of 15
        // gives "25 more needed". The difference is taken in 64 bits so that it cannot overflow.
        if (have < c.value) return Short(c.Type, int64_t{c.value} - have);
    }
    return Verdict::Done();
}

// Null when there is no controller or no match. Callers pass the null straight on, and the checks
// turn it into a refusal.
Region* FindRegion(int32_t regionId) {
    if (!RegionController::controller) return nullptr;
    for (const auto& r : RegionController::controller->regions)
        if (r && r->regionId == regionId) return r.get();
    return nullptr;
}

// Joins the upgrades of all records of the kind, so an index runs on across records: after a
// record with 2 upgrades, index 3 is the second upgrade of the next one.
std::vector<UpgradeParams> UpgradesOf(EFactoryType kind) {
    std::vector<UpgradeParams> out;
    for (const Upgrades& record : BalanceManager::GetUpgrades())
        if (record.type == kind) out.insert(out.end(), record.updateParams.begin(), record.updateParams.end());
    return out;
}

// Raising an army.

Verdict Check(const RaiseArmy& c) { return CheckRaise(FindRegion(c.regionId), c.slot, c.kind); }
Verdict Execute(const RaiseArmy& c) { return Raise(FindRegion(c.regionId), c.slot, c.kind); }

// The order of the tests decides which reason the player reads: with too little gold and a taken
// slot, the gold is named. Raise uses the controller, the price record and the card manager
// without testing them, so their tests must stay here.
Verdict CheckRaise(Region* region, int32_t slot, ArmiesType kind) {
    const RaiseArmy c{region ? region->regionId : -1, slot, kind};
    if (!RegionController::controller || !ArmiesManager::instance) return Verdict::Refused(Tr("No armies can be raised here"));
    if (!region) return Verdict::Refused(Tr("No such region"));
    if (region->ownerId() != 0) return Verdict::Refused(Tr("Not your region"));
    const ArmiesConfig* config = PriceOf(c.kind);
    if (!config) return Verdict::Refused(Tr("This army cannot be raised"));
    if (Verdict paid = Afford(config->Cost); !paid) return paid;
    if (!CardManager::instance) return Verdict::Refused(Tr(kNoCards));
    if (c.slot < 1 || c.slot > RegionController::MAX_ARMIES || !region->GetArmyPoint(c.slot))
        return Verdict::Refused(Tr("No place for an army there"));
    if (region->GetArmy(c.slot)) return Verdict::Refused(Tr("That place is taken"));
    return Verdict::Done();
}

Verdict Raise(Region* region, int32_t slot, ArmiesType kind) {
    const RaiseArmy c{region ? region->regionId : -1, slot, kind};
    const std::vector<int32_t> args{c.regionId, c.slot, static_cast<int32_t>(c.kind)};
    Verdict verdict = CheckRaise(region, slot, kind);
    if (!verdict) {
        if (verdict.reason == Tr(kNoCards))
            engine::Debug::LogWarning("[ArmiesManager] No card manager in the scene: no army strength to raise");
        return Journalled(CommandKind::RaiseArmy, args, verdict);
    }
    const CardManager* cards = CardManager::instance;
    // The price list is copied: a balance reload must not pull it from under the purchase.
    const std::vector<cost> price = PriceOf(c.kind)->Cost;
    // The army is created before anything is charged, so a failed creation costs the player
    // nothing.
    Army* army = RegionController::controller->CreatePlayerArmy(region, c.slot,
                                                                 cards->GetCardPower(c.kind), c.kind);
    if (!army) return Journalled(CommandKind::RaiseArmy, args, Verdict::Refused(Tr("No place for an army there")));
    army->SetIcon(cards->GetCardIcon(c.kind));
    ArmiesManager::TakeResources(price);
    return Journalled(CommandKind::RaiseArmy, args, Verdict::Done());
}

// Marching.

Verdict Check(const OrderMarch& c) { return CheckMarch(FindRegion(c.regionId), c.slot, FindRegion(c.targetRegionId)); }
Verdict Execute(const OrderMarch& c) { return March(FindRegion(c.regionId), c.slot, FindRegion(c.targetRegionId)); }

Verdict CheckMarch(Region* from, int32_t slot, Region* to) {
    // A missing region and an empty slot both give null here, and so the same refusal.
    Army* army = ArmyAt(from, slot);
    if (!army) return Verdict::Refused(Tr("No army there"));
    if (army->ownerId() != 0) return Verdict::Refused(Tr("Not your army"));
    if (!to) return Verdict::Refused(Tr("No such region"));
    // Tested ahead of the neighbour rule, which the army's own region need not pass; otherwise an
    // order might not be taken back.
    if (to == from) return Verdict::Done();  // the order is taken back
    if (!to->IsNeigborRegion(from)) return Verdict::Refused(Tr("Armies march only into a neighbouring region"));
    if (!to->AvaibleMoveToRegion(army)) return Verdict::Refused(Tr("Too many armies are marching there"));
    return Verdict::Done();
}

Verdict March(Region* from, int32_t slot, Region* to) {
    const OrderMarch c{from ? from->regionId : -1, slot, to ? to->regionId : -1};
    Verdict verdict = CheckMarch(from, slot, to);
    if (verdict) {
        Army* army = ArmyAt(from, c.slot);
        if (to == from) {
            army->ClearTarget();
        } else if (!army->SetTargetRegion(to)) {
            // SetTargetRegion applies its own conditions and can still refuse; the verdict is then
            // changed so that the journal does not report an order the army never took.
            verdict = Verdict::Refused(Tr("Armies march only into a neighbouring region"));
        }
    }
    return Journalled(CommandKind::OrderMarch, {c.regionId, c.slot, c.targetRegionId}, verdict);
}

// Buying a region.

Verdict Check(const MakeOffer& c) { return CheckOffer(FindRegion(c.regionId), c.gold); }
Verdict Execute(const MakeOffer& c) { return Offer(FindRegion(c.regionId), c.gold); }

Verdict CheckOffer(Region* region, int32_t gold) {
    const MakeOffer c{region ? region->regionId : -1, gold};
    if (!region) return Verdict::Refused(Tr("No such region"));
    if (region->ownerId() == 0) return Verdict::Refused(Tr("This region is already yours"));
    if (!RegionController::GetAiController(region->ownerId())) return Verdict::Refused(Tr("No one here sells this region"));
    // The stock test below would let a negative sum through: with 0 gold, 0 < -50 is false.
    if (c.gold < 0) return Verdict::Refused(Tr("An offer cannot be below nothing"));
    if (GameData::Gold() < c.gold) return Short(EFactoryType::GOLD, int64_t{c.gold} - GameData::Gold());
    return Verdict::Done();
}

Verdict Offer(Region* region, int32_t gold) {
    const MakeOffer c{region ? region->regionId : -1, gold};
    Verdict verdict = CheckOffer(region, gold);
    // Looked up while the region still has its rival owner. It is null only after a refused check,
    // so past the refusal branch below it can be used untested.
    AiController* ai = verdict ? RegionController::GetAiController(region->ownerId()) : nullptr;
    if (ai && !ai->AsseptBuyRegion(region, c.gold)) verdict = Verdict::Refused(Tr("The offer is turned down"));
    if (!verdict) {
        // Told of every refusal, by the check as well as by the rival, so the region passed on may
        // be null.
        if (RegionController::controller) RegionController::controller->OfferRefused(region);
        return Journalled(CommandKind::MakeOffer, {c.regionId, c.gold}, verdict);
    }
    GameData::Gold(saturating::Sub(GameData::Gold(), c.gold));
    ai->Gold = saturating::Add(ai->Gold, c.gold);
    // The owner changes before RegionBought is called, so the controller is handed a region that
    // is already the player's.
    region->ownerId(0);
    if (RegionController::controller) RegionController::controller->RegionBought(region);
    return Journalled(CommandKind::MakeOffer, {c.regionId, c.gold}, verdict);
}

// Production upgrades.

Verdict CheckUpgrade(EFactoryType kind, const UpgradeParams& upgrade) {
    // The kind being raised is tested apart from the price, because Afford looks only at the kinds
    // the price names, and those may differ.
    if (!IsStock(kind)) return Verdict::Refused(Tr("No such upgrade"));
    return Afford(upgrade.Value);
}

Verdict ExecuteUpgrade(EFactoryType kind, const UpgradeParams& upgrade, int32_t index) {
    const std::vector<int32_t> args{static_cast<int32_t>(kind), index};
    Verdict verdict = CheckUpgrade(kind, upgrade);
    if (!verdict) return Journalled(CommandKind::BuyUpgrade, args, verdict);
    ArmiesManager::TakeResources(upgrade.Value);
    // An upgrade works twice: it raises the kind's single rate, from 1 to 1.25 for an addRate of
    // 0.25, and adds a factory with its own base production below.
    CampaignRules::RaiseRate(kind, upgrade.addRate);
    switch (kind) {
        case EFactoryType::GOLD: GameData::goldFactory.emplace_back(kind, upgrade.baseProduction); break;
        case EFactoryType::WOOD: GameData::woodFactory.emplace_back(kind, upgrade.baseProduction); break;
        case EFactoryType::IRON: GameData::ironFactory.emplace_back(kind, upgrade.baseProduction); break;
        case EFactoryType::FOOD: GameData::foodFactory.emplace_back(kind, upgrade.baseProduction); break;
    }
    return Journalled(CommandKind::BuyUpgrade, args, verdict);
}

Verdict Check(const BuyUpgrade& c) {
    const std::vector<UpgradeParams> offer = UpgradesOf(c.kind);
    // With 3 upgrades on offer, indexes 0 to 2 are valid; a kind without upgrades refuses every
    // index.
    if (c.index < 0 || static_cast<size_t>(c.index) >= offer.size()) return Verdict::Refused(Tr("No such upgrade"));
    return CheckUpgrade(c.kind, offer[static_cast<size_t>(c.index)]);
}

Verdict Execute(const BuyUpgrade& c) {
    const std::vector<UpgradeParams> offer = UpgradesOf(c.kind);
    // The range is tested here too, since the element is read below, and the refusal is journalled
    // with the index that was asked for. The local list keeps the upgrade alive while
    // ExecuteUpgrade works on a reference to it.
    if (c.index < 0 || static_cast<size_t>(c.index) >= offer.size())
        return Journalled(CommandKind::BuyUpgrade, {static_cast<int32_t>(c.kind), c.index}, Verdict::Refused(Tr("No such upgrade")));
    return ExecuteUpgrade(c.kind, offer[static_cast<size_t>(c.index)], c.index);
}

// The year end.

Verdict Check(const EndYear&) {
    if (!ProgressController::controller) return Verdict::Refused(Tr("The year cannot end here"));
    return Verdict::Done();
}

Verdict Execute(const EndYear& c) {
    // Read before EndYear() runs, so the journal line carries the year the player ended, whatever
    // currenYear() gives afterwards.
    const int32_t year = GameData::currenYear();
    const Verdict verdict = Check(c);
    if (verdict) ProgressController::controller->EndYear();
    Journalled(CommandKind::EndYear, {}, verdict, year);
    // The next year's start, with the year end in its journal, is kept (and saved).
    if (verdict) MissionKeeper::YearEnded();
    return verdict;
}

}  // namespace commands
