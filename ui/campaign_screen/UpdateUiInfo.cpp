#include "ui/campaign_screen/UpdateUiInfo.h"

#include <cstdio>

#include "campaign/EFactoryType.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"

std::string UpdateUiInfo::General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

void UpdateUiInfo::UpdateUI() {
    ProgressController* progress = ProgressController::controller;
    if (!progress) return;
    const int32_t p = ProgressController::SumPopulation(GameData::regions);
    auto next = [&](EFactoryType type) { return std::to_string(progress->CalcNextYearProduction(type)); };
    if (populationText) populationText->text = "Population: " + std::to_string(p);
    if (textArea)
        textArea->text = "Base gold production: " + std::to_string(ProgressController::GetBaseProduction(EFactoryType::GOLD)) +
                         "\nGold production rate: " +
                         General(static_cast<float>(p) / progress->populationForOneGoldRate) +
                         "\n\nGold: " + next(EFactoryType::GOLD) + "\nWood: " + next(EFactoryType::WOOD) +
                         "\nIron: " + next(EFactoryType::IRON) + "\nFood: " + next(EFactoryType::FOOD) +
                         "\n\nFood consumption: " + std::to_string(progress->CalculateRegionConsumption(p)) + "\n";
}
