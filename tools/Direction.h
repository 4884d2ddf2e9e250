#pragma once
// The four ways a swipe or a step can go.

namespace Quarn::Utils::MathExt {

enum class Direction : int { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

}  // namespace Quarn::Utils::MathExt
