/*
 * Removes an army by following its own owner, target and region to whatever lists it, so these
 * three must still be set when Destroy is called.
 */
#include "campaign/Tools.h"

#include <algorithm>

#include "campaign/AiController.h"
#include "campaign/Army.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "engine/core/GameObject.h"

namespace {
// Erases one entry at most; an army that is not listed changes nothing.
void Forget(std::vector<engine::Ref<Army>>& list, Army* army) {
    if (auto it = std::find(list.begin(), list.end(), army); it != list.end()) list.erase(it);
}
}  // namespace

void Tools::Destroy(Army* army) {
    if (!army) return;
    if (AiController* ai = RegionController::GetAiController(army->ownerId())) Forget(ai->armies, army);
    if (Region* target = army->targetRegion.get()) Forget(target->armies, army);
    if (Region* region = army->region.get()) region->RemoveArmy(army);
    engine::GameObject::Destroy(army->gameObject());
}
