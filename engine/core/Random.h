#pragma once
// Pseudo-random numbers. `RandomSource` is one generator (seeded, or from the clock); `Random`
// is the engine's shared source that game code draws from, seedable with --seed so that a run
// can be replayed. The draws are defined here, bit for bit, so a seed gives the same game on
// every machine.

#include <cstdint>

namespace engine {

class RandomSource {
public:
    RandomSource();                       // seeded from the clock
    explicit RandomSource(uint64_t seed);
    void Seed(uint64_t seed);

    // The generator's whole state, so that a saved game draws on where it stopped.
    struct State {
        uint64_t a = 0, b = 0;
        bool operator==(const State&) const = default;
    };
    State Save() const { return {s_[0], s_[1]}; }
    // A state of all zeros is no state of this generator (it would draw zeros for ever): it is
    // refused, and false leaves the generator as it was.
    bool Load(const State& state);

    uint32_t NextU32();
    // Integer in [min, max); returns min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Integer in [0, max).
    int32_t Next(int32_t max) { return Range(0, max); }
    // Float in [0, 1], both ends possible.
    float Value();
    // Float in [min, max], both ends possible.
    float Range(float min, float max);
    // Double in [0, 1).
    double NextDouble();

private:
    uint64_t s_[2];
};

class Random {
public:
    static void InitState(uint64_t seed);
    static int32_t Range(int32_t min, int32_t max) { return source().Range(min, max); }
    static float Range(float min, float max) { return source().Range(min, max); }
    static float value() { return source().Value(); }
    static RandomSource& source();
};

}  // namespace engine
