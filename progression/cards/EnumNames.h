#pragma once
// The names analytics and the log write for the game's enumerations: the constant's own name,
// or the number for a value the game does not know (a newer balance, an edited save).

#include <string>

#include "balance/Boost.h"
#include "balance/ChestConfig.h"

namespace progression {

std::string ChestTypeName(ChestType type);
std::string BoostTypeName(EBoostType type);

}  // namespace progression
