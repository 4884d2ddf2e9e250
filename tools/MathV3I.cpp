/*
 * Takes the absolute value of each component separately, so a single unrepresentable one makes the
 * whole call throw.
 */
#include "tools/MathV3I.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Quarn::Utils::MathExt {

namespace {
int32_t AbsChecked(int32_t x) {
    // Negating -2147483648 would give 2147483648, one past the int32_t maximum, which is undefined
    // behaviour.
    if (x == std::numeric_limits<int32_t>::min())
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return x < 0 ? -x : x;
}
}  // namespace

engine::Vec3Int MathV3I::Abs(engine::Vec3Int v) { return {AbsChecked(v.x), AbsChecked(v.y), AbsChecked(v.z)}; }

}  // namespace Quarn::Utils::MathExt
