/*
 * Subscribes on Awake and unsubscribes on OnDestroy, both keyed by this component; removing first
 * keeps a repeated Awake from opening the popup twice.
 */
#include "progression/ChestRewardsLink.h"

#include "progression/ChestManager.h"
#include "ui/ShowPopup.h"

void ChestRewardsLink::Awake() {
    ChestManager::E_OpenChest.Remove(this);
    ChestManager::E_OpenChest.Add(this, [](ChestType type, const std::vector<CardData>& cards, int32_t diamonds) {
        ShowPopup::OpenChest(type, cards, diamonds);
    });
}

void ChestRewardsLink::OnDestroy() { ChestManager::E_OpenChest.Remove(this); }
