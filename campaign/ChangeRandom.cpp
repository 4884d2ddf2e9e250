/*
 * Picks a position in proportion to its weight by walking the running sum: with weights 2, 3, 5, a
 * draw of 4 gives position 1, as 2 < 4 <= 5.
 */
#include "campaign/ChangeRandom.h"

float ChangeRandom::SumArray(const std::vector<float>& arr) {
    float sum = 0;
    for (float v : arr) sum += v;
    return sum;
}

int32_t ChangeRandom::GetRandomIndex(const std::vector<float>& changes) {
    if (changes.empty()) return -1;
    const float r = engine::Random::Range(0.0f, SumArray(changes));
    float acc = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (acc < r && r <= acc + changes[i]) return static_cast<int32_t>(i);
        acc += changes[i];
    }
    // Reached, for example, by a draw of exactly 0, which no interval above contains.
    return static_cast<int32_t>(changes.size()) - 1;
}
