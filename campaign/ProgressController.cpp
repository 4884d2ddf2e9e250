/*
 * Runs the end of a campaign year and works out what the realm produces and eats. EndYear calls
 * its steps in a fixed order, each reading the stocks, regions and factories in GameData as the
 * step before left them. The forecast and the yearly income share one calculation, so a change to
 * it alters both. Battles and rivals are reached through two static events, while random events,
 * the year result and the verdict go to other controllers.
 */
#include "campaign/ProgressController.h"

#include "balance/BalanceManager.h"
#include "campaign/CampaignRules.h"
#include "campaign/CampaignView.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/Region.h"
#include "campaign/Saturating.h"
#include "engine/core/StaticReset.h"

ProgressController* ProgressController::controller = nullptr;
engine::Event<> ProgressController::E_WarsCheck;
engine::Event<> ProgressController::E_EndYear;
// The pointer and the listeners of both events are static and so outlive a single controller; the
// reset empties all three.
static const engine::StaticReset resetStatics("ProgressController", [] {
    ProgressController::controller = nullptr;
    ProgressController::E_WarsCheck.Clear();
    ProgressController::E_EndYear.Clear();
});

namespace {

// Stocks, populations and production sums stop at the 32-bit bounds, like the rivals' purses.
using saturating::Add;

// Hands back the list and, through `rate`, the multiplier for the type. A type outside the four
// gives null, which callers turn into a production of 0.
const std::vector<Factory>* FactoriesOf(EFactoryType type, float* rate) {
    *rate = CampaignRules::RateOf(type);
    switch (type) {
        case EFactoryType::GOLD: return &GameData::goldFactory;
        case EFactoryType::WOOD: return &GameData::woodFactory;
        case EFactoryType::IRON: return &GameData::ironFactory;
        case EFactoryType::FOOD: return &GameData::foodFactory;
    }
    return nullptr;
}

int32_t SumBase(const std::vector<Factory>& factories) {
    int32_t sum = 0;
    for (const Factory& f : factories) sum = Add(sum, f.baseProduction);
    return sum;
}

}  // namespace

// The starting factories and stocks are not set here but when BalanceManager raises
// E_UpdateConfig.
void ProgressController::Awake() {
    controller = this;
    UpdateShowYearRezult();
    BalanceManager::E_UpdateConfig.Add(this, &ProgressController::SetStartResources);
}

void ProgressController::OnDestroy() {
    BalanceManager::E_UpdateConfig.Remove(this, &ProgressController::SetStartResources);
    // Cleared only if it still points here, so a controller that has taken over in the meantime is
    // not lost.
    if (controller == this) controller = nullptr;
}

int32_t ProgressController::SumPopulation(const std::vector<engine::Ref<Region>>& regions) {
    int32_t sum = 0;
    for (const auto& r : regions)
        if (r) sum = Add(sum, r->regionPopulation);
    return sum;
}

// Spreads a gain or a loss evenly, in whole people and rounded toward zero: 10 over three regions
// adds 3 to each and the remaining 1 is dropped. A region stops at 0, and what it could not lose
// is not passed to the others. The early return also avoids dividing by zero.
void ProgressController::UpgradePopulation(int32_t addPopulation) {
    if (GameData::regions.empty()) return;
    const int32_t share = addPopulation / static_cast<int32_t>(GameData::regions.size());
    for (const auto& r : GameData::regions) {
        if (!r) continue;
        const int32_t next = Add(r->regionPopulation, share);
        r->regionPopulation = next > 0 ? next : 0;
    }
}

int32_t ProgressController::CalculateRegionConsumption(int32_t population) const {
    return population / foodPerOnePopulation;
}

int32_t ProgressController::CalcNextYearProduction(EFactoryType type) const { return CalcNextYearProductionWith(type, 0, 0); }

// The forecast with a supposed extra base and rate, changing nothing. Gold is also scaled by
// population and cut to a whole number twice: with half of populationForOneGoldRate, a base of 101
// and a rate of 1.5, 50.5 becomes 50 and the result is 75.
int32_t ProgressController::CalcNextYearProductionWith(EFactoryType type, int32_t extraBase, float extraRate) const {
    float rate = 1;
    const std::vector<Factory>* factories = FactoriesOf(type, &rate);
    if (!factories) return 0;
    const bool added = extraBase != 0 || extraRate != 0;
    if (factories->empty() && !added) return 0;
    int32_t sum = saturating::Add(SumBase(*factories), extraBase);
    rate += extraRate;
    if (type == EFactoryType::GOLD) {
        const float share = static_cast<float>(SumPopulation(GameData::regions)) / populationForOneGoldRate;
        sum = saturating::Truncate(share * static_cast<float>(sum));
    }
    return saturating::Truncate(rate * static_cast<float>(sum));
}

// The plain sum of the factories, before the rate and, for gold, before the population share.
int32_t ProgressController::GetBaseProduction(EFactoryType type) {
    float rate = 1;
    const std::vector<Factory>* factories = FactoriesOf(type, &rate);
    return factories ? SumBase(*factories) : 0;
}

void ProgressController::SetStartResources() {
    const BaseProduction production = BalanceManager::GetBaseProductionConfig();
    GameData::goldFactory.emplace_back(EFactoryType::GOLD, production.gold);
    GameData::woodFactory.emplace_back(EFactoryType::WOOD, production.wood);
    GameData::ironFactory.emplace_back(EFactoryType::IRON, production.iron);
    GameData::foodFactory.emplace_back(EFactoryType::FOOD, production.food);

    const BaseResources resources = BalanceManager::GetBaseResourcesConfig();
    GameData::Gold(resources.gold);
    GameData::Wood(resources.wood);
    GameData::Iron(resources.iron);
    GameData::Food(resources.food);
}

// ShowYear reads this stored copy, so a changed setting counts only once this has been called
// again.
void ProgressController::UpdateShowYearRezult() {
    showYearRezult = CampaignView::Current().ShowsEveryYearResult();
}

// The order carries the rules. The starting figures are noted before the battles, so the result
// includes them; production follows the battles, so lost regions no longer add to the gold; the
// event precedes the feeding, so what it changes in food or people is felt the same year.
void ProgressController::EndYear() {
    const YearStart start = NoteYearStart();  // 1. what the year result measures against
    FightWars();                              // 2. E_WarsCheck: battles and marches
    RivalsAct();                              // 3. E_EndYear: the move mode ends, the rivals act
    AdvanceYear();                            // 4. the year count
    Produce();                                // 5. gold, wood, iron, food
    const int32_t e = StrikeEvent();          // 6. at most one random event
    FeedPopulation();                         // 7. the people eat, then starve or grow
    ShowYear(start, e);                       // 8. the year result
    CheckMission();                           // 9. won or lost
}

// Food is not noted, because the year result shows next year's expected surplus instead of a
// difference.
ProgressController::YearStart ProgressController::NoteYearStart() const {
    return {SumPopulation(GameData::regions), GameData::Gold(), GameData::Wood(), GameData::Iron()};
}

void ProgressController::FightWars() { E_WarsCheck.Invoke(); }

void ProgressController::RivalsAct() { E_EndYear.Invoke(); }

void ProgressController::AdvanceYear() { GameData::currenYear(GameData::currenYear() + 1); }

void ProgressController::Produce() {
    // Each figure just before it is added, with the population and regions the battles left.
    GameData::Gold(Add(GameData::Gold(), CalcNextYearProduction(EFactoryType::GOLD)));
    GameData::Wood(Add(GameData::Wood(), CalcNextYearProduction(EFactoryType::WOOD)));
    GameData::Iron(Add(GameData::Iron(), CalcNextYearProduction(EFactoryType::IRON)));
    GameData::Food(Add(GameData::Food(), CalcNextYearProduction(EFactoryType::FOOD)));
}

// Without an event manager the answer is -1, which ShowYear takes as a year without an event.
int32_t ProgressController::StrikeEvent() { return EventManager::instance ? EventManager::instance->Activate() : -1; }

void ProgressController::FeedPopulation() {
    // A shortfall costs foodPerOnePopulation people per missing food; a fed realm grows.
    const int32_t need = SumPopulation(GameData::regions) / foodPerOnePopulation;
    // If foodPerOnePopulation were 10, 1000 people would need 100. With 70 in stock, left is -30,
    // so 300 people are lost and the stock ends at 0. With 130, 30 remain and the population grows
    // by populationGrowRate times 1000.
    const int32_t left = saturating::Sub(GameData::Food(), need);
    if (left < 0) {
        UpgradePopulation(saturating::Mul(foodPerOnePopulation, left));
        GameData::Food(0);
    } else {
        GameData::Food(left);
        UpgradePopulation(saturating::Truncate(populationGrowRate * static_cast<float>(SumPopulation(GameData::regions))));
    }
}

void ProgressController::ShowYear(const YearStart& start, int32_t e) const {
    // A year with an event is shown even when the yearly result is switched off.
    if (e < 0 && !showYearRezult) return;
    const int32_t p = SumPopulation(GameData::regions);
    // Measured with the population after feeding; a deficit is shown as 0.
    const int32_t surplus = CalcNextYearProduction(EFactoryType::FOOD) - p / foodPerOnePopulation;
    CampaignView::Current().YearResult(GameData::Gold() - start.gold, GameData::Wood() - start.wood,
                                       GameData::Iron() - start.iron, surplus >= 0 ? surplus : 0, p - start.population, e);
}

void ProgressController::CheckMission() {
    if (MissionController::controller) MissionController::controller->CheckMissionStatus();
}
