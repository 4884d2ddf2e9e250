#pragma once
// The rules between and within the balance records: references (map configs, maps, rival
// settings, event ids, card configs for the army kinds used), the lengths of card grades, and
// ranges (no negative weight, chances at most 1, relative drop weights with a positive sum),
// and targets that cannot be met within the year limit or are met from the start.

#include "balancecheck/Assets.h"
#include "balancecheck/Faults.h"

namespace balancecheck {

void CheckDocumentRules(const Assets& assets, Faults& out);
// The missions and map settings alone (targets, maps, who starts where): the campaign's are
// checked with the rest, the tutorial's with these. The lesson's rivals have no settings of
// their own, so rivalSettings is false for it.
void CheckMissionRules(const Assets& assets, Faults& out, bool rivalSettings);

}  // namespace balancecheck
