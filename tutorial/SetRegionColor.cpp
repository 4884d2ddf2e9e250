/*
 * Tints region pictures by index; both public setters go through Paint and differ only in colour.
 */
#include "tutorial/SetRegionColor.h"

#include <string>

#include "engine/core/Debug.h"

void SetRegionColor::SetPlayerRegion(int regionIndex) { Paint(regionIndex, playerColor); }

void SetRegionColor::SetEnemyRegion(int regionIndex) { Paint(regionIndex, enemyColor); }

void SetRegionColor::Paint(int regionIndex, engine::Color color) {
    // The bounds are checked before the cast to size_t. A bad index logs a warning, but a missing
    // picture is skipped silently.
    if (regionIndex < 0 || regionIndex >= static_cast<int>(regions.size())) {
        engine::Debug::LogWarning("[SetRegionColor] No region picture " + std::to_string(regionIndex));
        return;
    }
    if (auto* image = regions[static_cast<size_t>(regionIndex)].get()) image->color = color;
}
