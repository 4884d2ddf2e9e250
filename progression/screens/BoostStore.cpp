/*
 * Keeps the boost store's cart and shows its rows, its total and whether it can be bought. The
 * rows report their plus and minus taps through the static instance; each tap changes the cart,
 * works the cost out again and rechecks the buy button, while Update moves the shown total towards
 * that cost. After a purchase the rows are rebuilt from the save's callback.
 */
#include "progression/screens/BoostStore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/StaticReset.h"
#include "progression/cards/ProgressSave.h"
#include "progression/play/BoostManager.h"
#include "progression/screens/BoostStoreSlot.h"

BoostStore* BoostStore::instance = nullptr;
static const engine::StaticReset resetStatics("BoostStore", [] { BoostStore::instance = nullptr; });

void BoostStore::Awake() {
    // The store that woke first stays. A second one destroys its own object and returns before it
    // fills any rows.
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
    // A duplicate that is being destroyed must not clear the pointer to the store that stays.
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

int32_t BoostStore::CalcCost() const { return BoostManager::CartCost(cart); }

void BoostStore::AddToCart(const Boost& boost) {
    cart.push_back(boost);
    cost = CalcCost();
    UpdateBuyButton();
}

void BoostStore::RemoveFromCart(const Boost& boost) {
    // Only the first equal entry goes, so one minus tap takes out one unit even when the cart
    // holds several.
    if (auto it = std::find(cart.begin(), cart.end(), boost); it != cart.end()) cart.erase(it);
    cost = CalcCost();
    UpdateBuyButton();
}

void BoostStore::BuyCart() {
    if (!playerDataSO || !BoostManager::BuyBoosts(cart, *playerDataSO)) return;
    cost = 0;
    UpdateBuyButton();
    // The rows show what is owned once the purchase is on disk: saves are written in order, so
    // this one (with nothing left to change) is confirmed right after the purchase's own.
    progression::SaveLocal([self = engine::Ref<BoostStore>(this)](bool) {
        // The store may be gone by the time the save reports, so the Ref is tested before use.
        if (self) self->FillList();
    });
}

void BoostStore::EmptyCart() {
    // The cart is cleared before FillList, because new rows start at a count of 0 and the button
    // check reads the cart.
    cart.clear();
    cost = displayCost = 0;
    ShowCost();
    FillList();
}

void BoostStore::Update() {
    if (displayCost != cost) {
        // Whole-number division: a gap of 100 moves by 20, then 80 by 16. Below a gap of 10 the
        // step is under 2 and the total jumps to its end; without that jump it would stall at a
        // gap of 4.
        const int32_t step = (cost - displayCost) / 5;
        if (std::abs(step) < 2) displayCost = cost;
        else displayCost += step;
        ShowCost();
    }
    UpdateBuyButton();  // the balance may change elsewhere (a video, the store)
}

void BoostStore::ShowCost() {
    if (text_cost) text_cost->text = engine::i18n::Number(static_cast<long long>(displayCost));
}

void BoostStore::UpdateBuyButton() {
    const progression::Check check = playerDataSO ? BoostManager::CanBuyBoosts(cart, *playerDataSO)
                                                  : progression::Check::Refused(engine::i18n::Tr("No player"));
    if (buyButton) buyButton->interactable = check.done();
    // This runs every frame from Update, so the text is written only when it differs.
    if (buyReason && buyReason->text != check.reason()) buyReason->text = check.reason();
}
