/*
 * Builds strings by indexing chars with draws from a RandomSource, either the caller's or the
 * shared one that Random() creates lazily.
 */
#include "tools/RandomExt.h"

#include "engine/core/StaticReset.h"

namespace Quarn::Utils::MathExt {

std::shared_ptr<engine::RandomSource> RandomExt::random;
static const engine::StaticReset resetStatics("RandomExt", [] { RandomExt::Random(nullptr); });

std::shared_ptr<engine::RandomSource> RandomExt::Random() {
    if (!random) random = std::make_shared<engine::RandomSource>();
    return random;
}

void RandomExt::Random(std::shared_ptr<engine::RandomSource> value) { random = std::move(value); }

// The temporary shared_ptr lives until the call returns, so the generator cannot vanish while in
// use.
std::string RandomExt::NextString(int size) { return NextString(*Random(), size); }

std::string RandomExt::NextString(engine::RandomSource& rand, int size) {
    std::string out;
    // A negative size would turn into a huge size_t in the reserve below.
    if (size <= 0) return out;
    out.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        out += chars[static_cast<size_t>(rand.Next(static_cast<int32_t>(chars.size())))];
    return out;
}

}  // namespace Quarn::Utils::MathExt
