#pragma once
// Random picks: weighted by a list of weights, or uniform.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

class ChangeRandom {
public:
    static float SumArray(const std::vector<float>& arr);

    // The position a weighted draw picks: r from 0 to the sum of the weights (both included);
    // the first i with acc < r <= acc + weight i, else the last position. -1 for no weights.
    static int32_t GetRandomIndex(const std::vector<float>& changes);

    // The item a weighted draw picks (weights in item order), or none for no items.
    template <class T>
    static const T* GetRandom(const std::vector<T>& items, const std::vector<float>& changes) {
        if (items.empty()) return nullptr;
        const int32_t i = GetRandomIndex(changes);
        const size_t at = (i < 0 || static_cast<size_t>(i) >= items.size()) ? items.size() - 1 : static_cast<size_t>(i);
        return &items[at];
    }

    // An item at a uniformly drawn position, or none for no items.
    template <class T>
    static const T* GetRandom(const std::vector<T>& items) {
        if (items.empty()) return nullptr;
        return &items[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(items.size())))];
    }
};
