/*
 * Fills the store screen with one slot object under content for each pack that InAppManager lists.
 * Awake builds the list at once, so the manager has to be awake first; otherwise the list stays
 * empty until FillList is called again.
 */
#include "monetization/BuyStoreController.h"

#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"
#include "monetization/BuyStoreSlot.h"
#include "monetization/InAppManager.h"

BuyStoreController* BuyStoreController::instance = nullptr;
static const engine::StaticReset resetStatics("BuyStoreController", [] { BuyStoreController::instance = nullptr; });

void BuyStoreController::Awake() {
    instance = this;
    FillList();
}

void BuyStoreController::OnDestroy() {
    // A newer screen may have taken the pointer already, and it must keep it.
    if (instance == this) instance = nullptr;
}

void BuyStoreController::ClearList() {
    if (!content) return;
    for (engine::GameObject* child : content->children()) engine::GameObject::DestroyImmediate(child);
}

void BuyStoreController::FillList() {
    ClearList();
    if (!InAppManager::instance) return;
    for (const Purchase& pack : InAppManager::instance->purchases) {
        engine::GameObject* go = engine::Instantiate(slot, content.get());
        if (auto* entry = go ? go->GetComponent<BuyStoreSlot>() : nullptr) entry->SetData(pack.key, pack.count, pack.cost);
    }
}
