#pragma once
// The rules between and within the balance records: references (map configs, maps, rival
// settings, event ids, card configs for the army kinds used), the lengths of card grades, and
// ranges (no negative weight, chances at most 1, relative drop weights with a positive sum).

#include "balancecheck/Assets.h"
#include "balancecheck/Faults.h"

namespace balancecheck {

void CheckDocumentRules(const Assets& assets, Faults& out);

}  // namespace balancecheck
