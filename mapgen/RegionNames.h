#pragma once
// Names for the regions of a realm: old-country place names made of a first part and an
// ending ("Ashford", "Blackmoor", "Wyvernholt"), never repeated within one map.

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace mapgen {

class RegionNames {
public:
    explicit RegionNames(uint64_t seed) : rand_(seed) {}
    // A name not given before by this generator.
    std::string Next();

private:
    engine::RandomSource rand_;
    std::set<std::string> used_;
};

}  // namespace mapgen
