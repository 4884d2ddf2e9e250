#pragma once
// The boost store: a row per boost of the balance with its price, plus and minus buttons that
// fill a cart, the cart's total (shown total closing a fifth of the gap a frame) and the buy
// button, which pays the total in diamonds and puts every unit into the player's inventory.
// Hiding the screen empties the cart with the rows, so what the rows show is what a purchase
// pays for.

#include <cstdint>
#include <vector>

#include "balance/Boost.h"
#include "balance/BoostConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/records/PlayerDataSO.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class BoostStore : public engine::Component {
public:
    static BoostStore* instance;

    engine::Ref<engine::GameObject> content;
    engine::Prefab slot;
    BoostConfigSO* boostConfigSO = &BoostConfigSO::Shared();
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    engine::Ref<engine::ui::Text> text_cost;
    // The buy button: greyed while the cart is empty or the diamonds fall short (a tap on it
    // then does nothing, as a purchase would).
    engine::Ref<engine::ui::Button> buyButton;
    // Why the buy button is greyed ("The cart is empty", "Not enough diamonds: 5 more needed"),
    // empty while it is not.
    engine::Ref<engine::ui::Text> buyReason;

    std::vector<Boost> cart;  // one entry per unit, in the order added
    int32_t cost = 0;
    int32_t displayCost = 0;

    void FillList();
    void ClearList();
    void AddToCart(const Boost& boost);
    void RemoveFromCart(const Boost& boost);
    int32_t CalcCost() const;
    void BuyCart();
    // The store is hidden: the cart, its total and the rows' counts go back to nothing.
    void EmptyCart();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCost();
    void UpdateBuyButton();
};
