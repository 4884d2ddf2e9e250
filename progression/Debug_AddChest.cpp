/*
 * Passes the button's tap to the live chest manager; without one, nothing happens.
 */
#include "progression/Debug_AddChest.h"

#include "progression/ChestManager.h"

void Debug_AddChest::AddChest() {
    if (ChestManager::instance) ChestManager::instance->AddChest(chestType);
}
