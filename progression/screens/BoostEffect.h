#pragma once
// What a boost does, in one short line for its store row, read from its kind and values as the
// boost manager applies them: "+1000 gold at the start", "+25 % iron a year", in the player's
// language.

#include <string>

#include "balance/Boost.h"

namespace BoostEffect {

std::string Line(const Boost& boost);

}  // namespace BoostEffect
