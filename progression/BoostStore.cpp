/*
 * Runs the boost shop: it lists the configured boosts as rows, collects chosen ones in a cart and
 * pays for them with the player's diamonds. Each cart change recomputes `cost` and the buy button,
 * while Update moves the separate `displayCost` towards it frame by frame. A purchase fills the
 * inventory, takes the diamonds, saves locally, and only then clears the cart and uploads.
 */
#include "progression/BoostStore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "campaign/Saturating.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/StaticReset.h"
#include "progression/BoostManager.h"
#include "progression/BoostStoreSlot.h"
#include "progression/ProgressSave.h"
#include "services/analytics/Analytics.h"

BoostStore* BoostStore::instance = nullptr;
static const engine::StaticReset resetStatics("BoostStore", [] { BoostStore::instance = nullptr; });

void BoostStore::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("[BoostStore] BoostStore instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    FillList();
    ShowCost();
}

void BoostStore::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the store that stays.
    if (instance == this) instance = nullptr;
}

void BoostStore::ClearList() {
    if (!content) return;
    for (engine::GameObject* child : content->children()) engine::GameObject::DestroyImmediate(child);
}

void BoostStore::FillList() {
    ClearList();
    if (content && boostConfigSO) {
        for (const Boost& boost : boostConfigSO->boosts) {
            engine::GameObject* row = engine::Instantiate(slot, content);
            if (auto* s = row ? row->GetComponent<BoostStoreSlot>() : nullptr) s->SetData(boost);
        }
    }
    UpdateBuyButton();
}

int32_t BoostStore::CalcCost() const {
    int32_t sum = 0;
    // A remote document with huge prices must not wrap the total round to a cheap one.
    for (const Boost& boost : cart) sum = saturating::Add(sum, boost.cost);
    return sum;
}

void BoostStore::AddToCart(const Boost& boost) {
    cart.push_back(boost);
    cost = CalcCost();
    UpdateBuyButton();
}

void BoostStore::RemoveFromCart(const Boost& boost) {
    // Removes only the first equal entry, so a boost added twice stays in the cart once.
    if (auto it = std::find(cart.begin(), cart.end(), boost); it != cart.end()) cart.erase(it);
    cost = CalcCost();
    UpdateBuyButton();
}

// The total is computed afresh instead of trusting `cost`, and nothing changes when the cart is
// empty or the diamonds fall short. The payment comes before the save, so the saved progress holds
// both the boosts and the lowered balance.
void BoostStore::BuyCart() {
    if (cart.empty() || !playerDataSO) return;
    const int32_t total = CalcCost();
    if (playerDataSO->diamonds() < total) return;
    for (const Boost& boost : cart) {
        if (BoostManager::instance) BoostManager::instance->AddBoostToInventory(boost);
        else playerDataSO->boostInventory.push_back(boost);
        services::Analytics::Instance().LogEvent("Buy_boost", "name", boost.name);
    }
    playerDataSO->diamonds(playerDataSO->diamonds() - total);
    progression::SaveLocal();  // the boosts bought, before the store shows them
    cart.clear();
    FillList();
    cost = 0;
    UpdateBuyButton();
    progression::UploadToCloud();
}

void BoostStore::Update() {
    if (displayCost != cost) {
        // Covers a fifth of the gap per frame: from 0 to 100 the display shows 20, 36, 48 and so
        // on. Integer division makes the step zero for gaps under 5, so any step smaller than 2
        // jumps straight to the target; otherwise the count would never arrive.
        const int32_t step = (cost - displayCost) / 5;
        if (std::abs(step) < 2) displayCost = cost;
        else displayCost += step;
        ShowCost();
    }
    UpdateBuyButton();  // the balance may change elsewhere (a video, the store)
}

void BoostStore::ShowCost() {
    if (text_cost) text_cost->text = std::to_string(displayCost);
}

void BoostStore::UpdateBuyButton() {
    if (!buyButton) return;
    // Uses the same affordability test as BuyCart, so the button is enabled only when a press can
    // go through.
    buyButton->interactable = !cart.empty() && playerDataSO && playerDataSO->diamonds() >= CalcCost();
}
