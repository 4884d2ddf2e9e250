#pragma once
// The arithmetic the random events share: single-precision products truncated toward zero,
// and the year cycle's production and population figures.

#include <cstdint>

#include "campaign/EFactoryType.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Saturating.h"

// truncate(factor x stock), the product taken in single precision.
inline int32_t Scaled(float factor, int32_t stock) {
    return saturating::Truncate(factor * static_cast<float>(stock));
}

inline int32_t NextYear(EFactoryType type) {
    return ProgressController::controller ? ProgressController::controller->CalcNextYearProduction(type) : 0;
}

inline int32_t Population() { return ProgressController::SumPopulation(GameData::regions); }

// The population loses truncate(v x P), spread evenly over the player's regions.
inline void LosePopulation(float v) {
    if (ProgressController::controller) ProgressController::controller->UpgradePopulation(-Scaled(v, Population()));
}
