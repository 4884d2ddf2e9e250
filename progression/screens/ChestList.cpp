/*
 * Keeps the drawn chest tiles in step with the chest manager's inventory. Chest events and the two
 * refresh hooks all end in UpdateUI, which throws the old tiles away, copies the inventory, builds
 * a tile per chest and then places the panel by the number built. One instance at a time owns the
 * static pointer and the hooks.
 */
#include "progression/screens/ChestList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/StaticReset.h"
#include "persistence/GoogleAuth.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/ChestUI.h"
#include "progression/screens/TakeOut.h"

ChestList* ChestList::instance = nullptr;
static const engine::StaticReset resetStatics("ChestList", [] { ChestList::instance = nullptr; });

void ChestList::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("Chest list instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    using AddFn = void (ChestList::*)(ChestType);
    using OpenFn = void (ChestList::*)(ChestType, const std::vector<CardData>&, int32_t);
    // Removing first keeps one subscription per event even if this runs twice. The casts pick the
    // UpdateUiDelegate overload that matches the event's arguments.
    ChestManager::E_StartOpenChest.Remove(this, &ChestList::UpdateUI);
    ChestManager::E_AddChest.Remove(this, static_cast<AddFn>(&ChestList::UpdateUiDelegate));
    ChestManager::E_OpenChest.Remove(this, static_cast<OpenFn>(&ChestList::UpdateUiDelegate));
    ChestManager::E_StartOpenChest.Add(this, &ChestList::UpdateUI);
    ChestManager::E_AddChest.Add(this, static_cast<AddFn>(&ChestList::UpdateUiDelegate));
    ChestManager::E_OpenChest.Add(this, static_cast<OpenFn>(&ChestList::UpdateUiDelegate));
    // The chest manager (an ad's time off) and the sign-in (a cloud load) sit below the
    // screens and redraw the list through their hooks.
    ChestManager::screens.refreshChestList = [] {
        if (instance) instance->UpdateUI();
    };
    GoogleAuth::refreshChestList = ChestManager::screens.refreshChestList;
    UpdateUI();
}

void ChestList::OnDestroy() {
    using AddFn = void (ChestList::*)(ChestType);
    using OpenFn = void (ChestList::*)(ChestType, const std::vector<CardData>&, int32_t);
    ChestManager::E_StartOpenChest.Remove(this, &ChestList::UpdateUI);
    ChestManager::E_AddChest.Remove(this, static_cast<AddFn>(&ChestList::UpdateUiDelegate));
    ChestManager::E_OpenChest.Remove(this, static_cast<OpenFn>(&ChestList::UpdateUiDelegate));
    // A duplicate destroyed by Awake also comes through here; the check keeps it from clearing the
    // hooks of the list that stays.
    if (instance == this) {
        instance = nullptr;
        ChestManager::screens.refreshChestList = nullptr;
        GoogleAuth::refreshChestList = nullptr;
    }
}

void ChestList::UpdateUiDelegate(ChestType) { UpdateUI(); }
void ChestList::UpdateUiDelegate(ChestType, const std::vector<CardData>&, int32_t) { UpdateUI(); }

void ChestList::ClearUi() {
    for (const auto& tile : activeChest)
        if (tile) progression::TakeOut(tile->gameObject());
    activeChest.clear();
}

void ChestList::UpdateUI() {
    ClearUi();
    // Without a manager the tiles are already gone, while chests and the panel position keep their
    // last values.
    if (!ChestManager::instance) return;
    chests = ChestManager::instance->GetChestInventory();
    if (hideWhenEmpty) hideWhenEmpty->SetActive(!chests.empty());  // before the tiles start their timers
    // The tile's id is the inventory index, not the count of tiles built: with container 1 unset,
    // chests 0 and 2 still get ids 0 and 2, so a tap reaches the right chest.
    for (size_t id = 0; id < chests.size() && id < chestSlots.size(); ++id) {
        if (!chestSlots[id]) continue;
        engine::GameObject* go = engine::Instantiate(chestPrefab, chestSlots[id]);
        auto* tile = go ? go->GetComponent<ChestUI>() : nullptr;
        if (!tile) continue;
        tile->SetData(chests[id], static_cast<int32_t>(id));
        activeChest.push_back(tile);
    }
    SetPanelPos();
}

void ChestList::SetPanelPos() {
    const size_t tiles = activeChest.size();
    // Two tiles read chestPanelPos[2], and index 0 serves the empty list, so three tiles need four
    // entries. A count without an entry leaves the panel where it is.
    if (tiles >= chestPanelPos.size()) return;
    engine::GameObject* target = panel ? panel.get() : gameObject();
    if (auto* rect = engine::ui::RectTransform::Of(target)) rect->anchoredPosition.x = chestPanelPos[tiles];
}
