/*
 * Passes the component's chestType to the live ChestManager, if there is one.
 */
#include "progression/play/Debug_AddChest.h"

#include "progression/play/ChestManager.h"

void Debug_AddChest::AddChest() {
    if (ChestManager::instance) ChestManager::instance->AddChest(chestType);
}
