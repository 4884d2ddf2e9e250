#pragma once
// Small helpers of the campaign: removing a defeated army, and a uniform pick from a list.

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

class Army;

class Tools {
public:
    // Takes the army out of its rival's list, its target's orders and its slot at once, and
    // destroys its token (the object goes at the end of the frame).
    static void Destroy(Army* army);

    // An element at a uniformly drawn position, or none for an empty list.
    template <class T>
    static T* Random(const std::vector<engine::Ref<T>>& list) {
        if (list.empty()) return nullptr;
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))].get();
    }
};
