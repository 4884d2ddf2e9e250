/*
 * Weighs the regions' food need against next year's production and turns to the stock only when
 * production falls short.
 */
#include "campaign/FoodOutlook.h"

#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Saturating.h"

FoodOutlook FoodOutlook::Of(ProgressController& progress) {
    FoodOutlook o;
    o.need = progress.CalculateRegionConsumption(ProgressController::SumPopulation(GameData::regions));
    o.made = progress.CalcNextYearProduction(EFactoryType::FOOD);
    // Need 100, made 80: a stock of 20 gives Short, 19 gives Famine.
    if (o.made < o.need) o.state = saturating::Add(GameData::Food(), o.made) >= o.need ? State::Short : State::Famine;
    return o;
}
