#pragma once
// Random alphanumeric strings (the text cipher draws its fresh keys with these).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace Quarn::Utils::MathExt {

class RandomExt {
public:
    // The 62 characters a random string is made of, in draw order.
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";

    // The shared generator, created on first use with a clock seed. Setting none makes the
    // next use create a fresh one.
    static std::shared_ptr<engine::RandomSource> Random();
    static void Random(std::shared_ptr<engine::RandomSource> value);

    // `size` characters of `chars` drawn uniformly; a size of 0 or less gives "".
    static std::string NextString(int size);
    static std::string NextString(engine::RandomSource& rand, int size);

private:
    static std::shared_ptr<engine::RandomSource> random;
};

}  // namespace Quarn::Utils::MathExt
