/*
 * Turns the flat inventory, one element per unit, into rows that each carry a count. MapController
 * calls UpdateList on a tap on an open mission, and each call rebuilds the rows from scratch.
 */
#include "ui/menu/FillBoostList.h"

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"
#include "ui/menu/BoostSlot.h"

FillBoostList* FillBoostList::instance = nullptr;
static const engine::StaticReset resetStatics("FillBoostList", [] { FillBoostList::instance = nullptr; });

void FillBoostList::Awake() { instance = this; }

void FillBoostList::Start() { UpdateList(); }

void FillBoostList::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FillBoostList::UpdateList() {
    if (!content || !playerDataSO) return;
    for (engine::GameObject* child : content->children()) engine::GameObject::DestroyImmediate(child);
    std::vector<BoostSlot*> entries;
    for (const Boost& boost : playerDataSO->boostInventory) {
        // Looks for a row already made for this kind: an inventory of A, B, A gives A with a count
        // of 2, then B with 1.
        BoostSlot* same = nullptr;
        for (BoostSlot* entry : entries)
            if (entry->boost == boost) same = entry;
        if (same) {
            ++same->count;
            // The count was changed directly, not through SetData, so the row must be redrawn.
            same->UpdateUi();
            continue;
        }
        engine::GameObject* go = engine::Instantiate(slot, content.get());
        BoostSlot* entry = go ? go->GetComponent<BoostSlot>() : nullptr;
        if (!entry) continue;
        entry->SetData(boost, 1);
        entries.push_back(entry);
    }
}
