/*
 * Turns a movement into one of four directions by testing the axes in a fixed order, and turns a
 * direction back into a unit grid step.
 */
#include "tools/DirectionUtility.h"

namespace Quarn::Utils::MathExt {

namespace {
constexpr float kDeadZone = 0.01f;
}  // namespace

Direction DirectionUtility::GetByDifference(engine::Vec2 differene) {
    // Order decides, not size: (0.02, 5) is Right although it is mostly vertical.
    if (differene.x > kDeadZone) return Direction::Right;
    if (differene.x < -kDeadZone) return Direction::Left;
    if (differene.y > kDeadZone) return Direction::Up;
    if (differene.y < -kDeadZone) return Direction::Down;
    return Direction::None;
}

engine::Vec2Int DirectionUtility::GetByDirection(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Right: return {1, 0};
        case Direction::Left: return {-1, 0};
        default: return {0, 0};
    }
}

}  // namespace Quarn::Utils::MathExt
