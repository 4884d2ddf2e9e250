#pragma once
// Which mission is being played and which boosts were picked for it. The mission map writes
// it before the campaign scene loads; the campaign reads it.

#include <cstdint>
#include <vector>

#include "balance/Boost.h"

class ActiveMissionData {
public:
    static int32_t levelId;
    static std::vector<Boost> boosts;
    // The boosts this mission started with, kept after they were used up and applied (what a
    // saved mission names).
    static std::vector<Boost> inPlay;
};
