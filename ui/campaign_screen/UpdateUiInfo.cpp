/*
 * Builds the information panel as one population line and one block of translated lines, from
 * GameData's regions and the ProgressController. The population is summed once and feeds the first
 * line, the gold rate and the food consumption, so the three agree. LateUpdate compares the
 * current language with the one last written and rebuilds the text when they differ.
 */
#include "ui/campaign_screen/UpdateUiInfo.h"

#include <algorithm>
#include <cmath>

#include "campaign/EFactoryType.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"

using engine::i18n::Number;
using engine::i18n::Tr;

std::string UpdateUiInfo::General(float value) {
    // Seven significant digits: as many after the point as the whole part leaves.
    const double v = static_cast<double>(value);
    // Values below 1 count as having no whole part, which also keeps 0 away from the logarithm.
    // 1234.5 has 4 whole digits and leaves 3 after the point; from 10 million on the result is
    // held at 0.
    const double whole = std::fabs(v) >= 1 ? std::floor(std::log10(std::fabs(v))) + 1 : 0;
    const int digits = static_cast<int>(std::max(0.0, 7 - whole));
    return Number(v, digits);
}

void UpdateUiInfo::LateUpdate() {
    // language_ stays empty until UpdateUI has found a controller, so a panel not yet written is
    // left alone.
    if (!language_.empty() && engine::i18n::Catalogue::code() != language_) UpdateUI();
}

void UpdateUiInfo::UpdateUI() {
    ProgressController* progress = ProgressController::controller;
    if (!progress) return;
    language_ = engine::i18n::Catalogue::code();
    const int32_t p = ProgressController::SumPopulation(GameData::regions);
    auto next = [&](EFactoryType type) { return engine::i18n::Arg("n", Number(progress->CalcNextYearProduction(type))); };
    if (populationText) populationText->text = Tr("Population: {n}", {{"n", Number(p)}});
    // One text a line, in groups: the gold's base and rate, next year's four incomes, the food eaten.
    if (textArea)
        textArea->text =
            Tr("Base gold production: {n}", {{"n", Number(ProgressController::GetBaseProduction(EFactoryType::GOLD))}}) + "\n" +
            Tr("Gold production rate: {rate}", {{"rate", General(static_cast<float>(p) / progress->populationForOneGoldRate)}}) +
            "\n\n" + Tr("Gold: {n}", {next(EFactoryType::GOLD)}) + "\n" + Tr("Wood: {n}", {next(EFactoryType::WOOD)}) + "\n" +
            Tr("Iron: {n}", {next(EFactoryType::IRON)}) + "\n" + Tr("Food: {n}", {next(EFactoryType::FOOD)}) + "\n\n" +
            Tr("Food consumption: {n}", {{"n", Number(progress->CalculateRegionConsumption(p))}}) + "\n";
}
