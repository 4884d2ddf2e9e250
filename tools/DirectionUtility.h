#pragma once
// Conversions between a Direction and movement vectors.

#include "engine/core/Math.h"
#include "tools/Direction.h"

namespace Quarn::Utils::MathExt {

class DirectionUtility {
public:
    // Movements within 0.01 of zero on an axis do not count; the horizontal axis wins.
    static Direction GetByDifference(engine::Vec2 differene);
    // Up (0, 1), Down (0, -1), Right (1, 0), Left (-1, 0), anything else (0, 0).
    static engine::Vec2Int GetByDirection(Direction direction);
};

}  // namespace Quarn::Utils::MathExt
