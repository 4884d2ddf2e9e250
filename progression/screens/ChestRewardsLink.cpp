#include "progression/screens/ChestRewardsLink.h"

#include "progression/play/ChestManager.h"
#include "ui/ShowPopup.h"

void ChestRewardsLink::Awake() {
    ChestManager::E_OpenChest.Remove(this);
    ChestManager::E_OpenChest.Add(this, [](ChestType type, const std::vector<CardData>& cards, int32_t diamonds) {
        ShowPopup::OpenChest(type, cards, diamonds);
    });
    ChestManager::screens.offerOpenNow = [](const ChestData& chest) { ShowPopup::OpenChestNow(chest); };
    ChestManager::screens.closeOpenNowOffer = [] { ShowPopup::HideOpenChestNow(); };
}

void ChestRewardsLink::OnDestroy() {
    ChestManager::E_OpenChest.Remove(this);
    // The hooks call the popup service statically, which answers only while a scene has one,
    // so a later link may take them over; the last one leaving clears them.
    ChestManager::screens.offerOpenNow = nullptr;
    ChestManager::screens.closeOpenNowOffer = nullptr;
}
