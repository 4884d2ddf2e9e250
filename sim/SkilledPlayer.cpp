#include "sim/SkilledPlayer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "balance/BalanceManager.h"
#include "campaign/ArmiesManager.h"
#include "campaign/Commands.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "sim/Realm.h"

namespace sim {

namespace {

constexpr int32_t kMostPurchases = 30;  // of one upgrade in a year, real or forecast
constexpr int32_t kPayback = 10;         // years an upgrade must pay back in without economic targets

std::vector<MissionTarget> Targets() {
    if (MissionController::controller) return MissionController::controller->GetMissionsTarget();
    const Mission* mission = BalanceManager::GetMissionConfig();
    return mission ? mission->missions : std::vector<MissionTarget>{};
}

// How good a forecast plan is: the economic targets met soonest, else nearest at the end,
// else (no economic target) the most left in store.
struct Score {
    int32_t metAt = SavingPlan::kNever;
    double value = 0;
    bool operator<(const Score& o) const { return metAt != o.metAt ? metAt > o.metAt : value < o.value; }
};

struct Option {
    EFactoryType kind;
    int32_t index;
    UpgradeParams upgrade;
    bool feed = false;  // when its price runs short of wood, iron or food, buy what makes more
};

struct Purchase {
    EFactoryType kind = EFactoryType::GOLD;
    int32_t index = -1;  // -1: none
};

int64_t Total(const std::vector<cost>& price) {
    int64_t sum = 0;
    for (const cost& c : price) sum += c.value;
    return sum;
}

// The cheapest upgrade of each resource, the one that feeds a stacked upgrade's price.
using Feeders = std::array<const Option*, 4>;

// The first resource of the price the forecast's stocks do not cover; -1 when none.
int32_t Short(const Forecast& f, const std::vector<cost>& price) {
    for (const cost& c : price)
        if (const int32_t i = StockIndex(c.Type); i >= 0 && f.stock[static_cast<size_t>(i)] < c.value) return i;
    return -1;
}

// Plays the economy forward `years` year ends, stacking `option` (when given) in each of the
// first `stackYears` years, and scores the outcome; `first` hears the plan's first purchase
// of this year.
Score PlayForward(Forecast f, const EconomicGoals& goals, const Option* option, const Feeders& feeders,
                  int32_t stackYears, int32_t years, Purchase* first = nullptr) {
    for (int32_t y = 0; y < years; ++y) {
        for (int32_t n = 0; option && y < stackYears && n < kMostPurchases; ++n) {
            const Option* buy = option;
            if (!f.Buy(option->kind, option->upgrade)) {
                const int32_t lack = option->feed ? Short(f, option->upgrade.Value) : -1;
                buy = lack > 0 ? feeders[static_cast<size_t>(lack)] : nullptr;
                if (!buy || buy == option || !f.Buy(buy->kind, buy->upgrade)) break;
            }
            if (first && y == 0 && first->index < 0) *first = {buy->kind, buy->index};
        }
        f.EndYear();
        if (goals.Any() && goals.Met(f)) return {y + 1, goals.Margin(f)};
    }
    if (goals.Any()) return {SavingPlan::kNever, goals.Progress(f)};
    return {SavingPlan::kNever, static_cast<double>(f.stock[0] + f.stock[1] + f.stock[2])};
}

std::vector<Option> Offer() {
    std::vector<Option> options;
    for (EFactoryType kind : {EFactoryType::GOLD, EFactoryType::WOOD, EFactoryType::IRON, EFactoryType::FOOD}) {
        const std::vector<UpgradeParams> offer = commands::UpgradesOf(kind);
        for (size_t i = 0; i < offer.size(); ++i)
            for (bool feed : {false, true}) options.push_back({kind, static_cast<int32_t>(i), offer[i], feed});
    }
    return options;
}

// What a region adds to the yearly income once it is the realm's: its people's gold, less the
// food they eat.
Stocks LandGain(const Region& region) {
    Stocks gain{};
    const int32_t people = ProgressController::SumPopulation(GameData::regions);
    if (people > 0) gain[0] = Income()[0] * region.regionPopulation / people;
    if (const ProgressController* p = ProgressController::controller)
        gain[3] = -region.regionPopulation / std::max(1, p->foodPerOnePopulation);
    return gain;
}

// The army kinds of the deck, cheapest first by their gold price.
std::vector<ArmiesType> CheapestFirst() {
    std::vector<ArmiesType> kinds = BotPlayer::DeckKinds();
    const auto gold = [](ArmiesType kind) {
        int64_t sum = 0;
        if (const std::vector<cost>* price = PriceOf(kind))
            for (const cost& c : *price) sum += c.value;
        return sum;
    };
    std::stable_sort(kinds.begin(), kinds.end(), [&](ArmiesType a, ArmiesType b) { return gold(a) < gold(b); });
    return kinds;
}

int32_t Horizon(const EconomicGoals& goals) {
    return goals.Any() ? std::max(1, YearsLeft()) : std::min(kPayback, std::max(1, YearsLeft()));
}

struct Plan {
    Score score;
    Purchase first;  // this year's first purchase of the best plan; none: save
};

Feeders FeedersOf(const std::vector<Option>& options) {
    Feeders cheapest{};
    for (const Option& o : options) {
        const auto i = static_cast<size_t>(StockIndex(o.kind));
        if (!cheapest[i] || Total(o.upgrade.Value) < Total(cheapest[i]->upgrade.Value)) cheapest[i] = &o;
    }
    return cheapest;
}

// The best of saving and of stacking each option for some first years.
Plan BestPlan(const Forecast& now, const EconomicGoals& goals, const std::vector<Option>& options) {
    const int32_t years = Horizon(goals);
    const Feeders feeders = FeedersOf(options);
    Plan best{PlayForward(now, goals, nullptr, feeders, 0, years), {}};
    for (const Option& o : options) {
        for (int32_t stack = 1; stack <= years; ++stack) {
            Purchase first;
            const Score s = PlayForward(now, goals, &o, feeders, stack, years, &first);
            if (first.index >= 0 && best.score < s) best = {s, first};
        }
    }
    return best;
}

// Whether paying the price leaves the economic targets met no later.
bool Spare(const EconomicGoals& goals, const std::vector<cost>& price) {
    if (!goals.Any()) return true;
    const std::vector<Option> options = Offer();
    Forecast after = Forecast::OfRealm();
    const Plan before = BestPlan(after, goals, options);
    for (const cost& c : price)
        if (const int32_t i = StockIndex(c.Type); i >= 0) after.stock[static_cast<size_t>(i)] -= c.value;
    for (int64_t v : after.stock)
        if (v < 0) return false;
    return BestPlan(after, goals, options).score.metAt <= before.score.metAt;
}

}  // namespace

bool SkilledPlayer::Peopled() const {
    for (const MissionTarget& t : Targets())
        if (t.types == MissionType::StatePopulation) return true;
    return false;
}

bool SkilledPlayer::Military() const {
    for (const MissionTarget& t : Targets())
        if (t.types == MissionType::HoldOutForYears || t.types == MissionType::TakeOverContinent ||
            t.types == MissionType::StatePopulation || t.types == MissionType::AnnualGrowthGold)
            return true;
    return false;
}

void SkilledPlayer::PlayYear() {
    armies.plan = SavingPlan::ForCurrentMission();
    goals = EconomicGoals(Targets());
    const int32_t left = std::max(1, YearsLeft());
    const SavingPlan& plan = armies.plan;
    // Free land's people pay gold every year and count toward the population, and eat: it is
    // taken when the collected stocks then come no later, or still by the limit. It comes
    // first where land is what wins (a population target, with the people fed; no economic
    // target; gold to collect), else after the upgrades.
    const auto takeLand = [&] {
        TakeFreeLand(CheapestFirst(), [&](const std::vector<cost>& price, const Region& target) {
            const Stocks now = Now(), income = Income(), gain = LandGain(target);
            return plan.Allows(now, income, price, gain) || plan.Allows(now, income, price, gain, left);
        });
    };
    const bool fed = Income()[3] >= 0;
    const bool landFirst = Peopled() ? fed : !goals.Any() || (!goals.Grows() && plan.Collects(EFactoryType::GOLD));
    if (landFirst) takeLand();
    // Without economic targets the forecast has nothing to meet: the upgrades are then the
    // typical player's, every food and gold one, which feed the people the land brings.
    if (goals.Any()) {
        FeedPeople();
        BuyUpgrades();
    } else {
        armies.BuyUpgrades();
    }
    if (!landFirst) takeLand();
    if (Military()) {
        armies.RaiseAndMarch();
        armies.BuyRegions();
    } else {
        GuardBorders();
    }
    commands::Execute(commands::EndYear{});
}

int32_t SkilledPlayer::BuyUpgrades() {
    const std::vector<Option> options = Offer();
    int32_t bought = 0;
    for (int32_t n = 0; n < kMostPurchases; ++n) {
        const Plan best = BestPlan(Forecast::OfRealm(), goals, options);
        if (best.first.index < 0 || !commands::Execute(commands::BuyUpgrade{best.first.kind, best.first.index})) break;
        ++bought;
    }
    return bought;
}

void SkilledPlayer::FeedPeople() {
    const std::vector<UpgradeParams> offer = commands::UpgradesOf(EFactoryType::FOOD);
    for (int32_t n = 0; n < kMostPurchases && Income()[3] < 0; ++n) {
        int32_t best = -1;
        double bestPerPrice = 0;
        for (size_t i = 0; i < offer.size(); ++i) {
            if (!commands::Check(commands::BuyUpgrade{EFactoryType::FOOD, static_cast<int32_t>(i)})) continue;
            int64_t price = 1;
            for (const cost& c : offer[i].Value) price += c.value;
            const double perPrice = static_cast<double>(UpgradeGain(EFactoryType::FOOD, offer[i])[3]) / price;
            if (perPrice > bestPerPrice) best = static_cast<int32_t>(i), bestPerPrice = perPrice;
        }
        if (best < 0 || !commands::Execute(commands::BuyUpgrade{EFactoryType::FOOD, best})) break;
    }
}

void SkilledPlayer::GuardBorders() {
    ArmiesManager* manager = ArmiesManager::instance;
    if (!manager || !RegionController::controller) return;
    const std::vector<ArmiesType> kinds = CheapestFirst();
    const int32_t left = YearsLeft();
    const std::vector<engine::Ref<Region>> mine = GameData::regions;
    for (const auto& r : mine) {
        if (!r || !BordersRival(*r) || HasArmy(*r) || r->GetFreeArmyPoint() < 1) continue;
        for (ArmiesType kind : kinds) {
            const std::vector<cost>* price = PriceOf(kind);
            if (!price || !commands::Afford(*price) || !armies.plan.Allows(Now(), Income(), *price, {}, left) ||
                !Spare(goals, *price))
                continue;
            commands::Execute(commands::RaiseArmy{r->regionId, r->GetFreeArmyPoint(), kind});
            break;
        }
    }
}

}  // namespace sim
