#pragma once
// The rules of a map file: unique region ids, neighbours that exist and list the region back,
// a connected map, three stand points inside the region's outline, outlines that do not cross
// themselves.

#include <nlohmann/json.hpp>

#include "balancecheck/Faults.h"

namespace balancecheck {

void CheckMapRules(const nlohmann::ordered_json& map, Faults& out);

}  // namespace balancecheck
