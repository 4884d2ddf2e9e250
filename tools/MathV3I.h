#pragma once
// Integer 3-vector helpers.

#include "engine/core/Math.h"

namespace Quarn::Utils::MathExt {

class MathV3I {
public:
    // (|x|, |y|, |z|). The most negative int has no absolute value: std::overflow_error.
    static engine::Vec3Int Abs(engine::Vec3Int v);
};

}  // namespace Quarn::Utils::MathExt
