/*
 * Spreads one 64-bit seed over two state words with SplitMix, advances them in NextU32, and scales
 * such draws into ranges and fractions. Callers of Random share one function-local source, so the
 * order of their draws decides what each gets.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

RandomSource::RandomSource() : RandomSource(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances seed in place and maps different inputs to different outputs, so the two
    // words differ and are never both zero, whatever the seed.
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

bool RandomSource::Load(const State& state) {
    if (state.a == 0 && state.b == 0) return false;
    s_[0] = state.a;
    s_[1] = state.b;
    return true;
}

// xoroshiro128+, upper bits.
uint32_t RandomSource::NextU32() {
    const uint64_t s0 = s_[0];
    uint64_t s1 = s_[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    s_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    s_[1] = Rotl(s1, 37);
    return static_cast<uint32_t>(result >> 32);
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    // An empty range returns without drawing, so the sequence does not move on.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The high half of draw times span stays below span: in Range(0, 10) a draw of 0x80000000
    // gives 5. The 64-bit span holds even the full int32 width.
    return static_cast<int32_t>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomSource::Value() {
    // 24 bits fill a float's mantissa exactly, and 0 and 1 are both reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

double RandomSource::NextDouble() { return static_cast<double>(NextU32()) / 4294967296.0; }

void Random::InitState(uint64_t seed) { source().Seed(seed); }

RandomSource& Random::source() {
    static RandomSource s;
    return s;
}

// As a new process: seeded from the clock. A --seed or a test seeds it again afterwards.
static const StaticReset resetRandom("Random", [] { Random::source() = RandomSource(); }, StaticReset::Stage::Engine);

}  // namespace engine
