#include "progression/screens/ChestRewardsLink.h"

#include "engine/core/StaticReset.h"
#include "progression/play/ChestManager.h"
#include "ui/ShowPopup.h"

namespace {
// The link whose hooks are installed: a link leaving takes back only its own, so a scene that
// wakes its link before the last one is gone keeps the offer.
const ChestRewardsLink* installed = nullptr;
const engine::StaticReset resetStatics("ChestRewardsLink", [] { installed = nullptr; });
}  // namespace

void ChestRewardsLink::Awake() {
    ChestManager::E_OpenChest.Remove(this);
    ChestManager::E_OpenChest.Add(this, [](ChestType type, const std::vector<CardData>& cards, int32_t diamonds) {
        ShowPopup::OpenChest(type, cards, diamonds);
    });
    ChestManager::screens.offerOpenNow = [](const ChestData& chest) { ShowPopup::OpenChestNow(chest); };
    ChestManager::screens.closeOpenNowOffer = [] { ShowPopup::HideOpenChestNow(); };
    installed = this;
}

void ChestRewardsLink::OnDestroy() {
    ChestManager::E_OpenChest.Remove(this);
    if (installed != this) return;
    installed = nullptr;
    ChestManager::screens.offerOpenNow = nullptr;
    ChestManager::screens.closeOpenNowOffer = nullptr;
}
