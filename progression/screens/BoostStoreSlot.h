#pragma once
// One row of the boost store: the boost's picture, name, what it does and price, how many the
// player owns already, and how many units of it the row has put into the cart ("x" and the
// count) with its plus and minus buttons.

#include <cstdint>

#include "balance/Boost.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class BoostStoreSlot : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> cost;
    engine::Ref<engine::ui::Text> effect;  // "+1000 gold at the start" (BoostEffect)
    engine::Ref<engine::ui::Text> owned;   // "owned 2", empty while none is owned
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Image> icon;
    Boost boost;
    int32_t count = 0;  // units of this boost in the cart, as this row counts them

    void SetData(const Boost& data);
    void Add();
    void Remove();
    void UpdateCount(int32_t c);
    // The units of this boost in the player's inventory, redrawn into `owned`.
    void UpdateOwned();

    // The picture again each time the row shows: the store may be built before the boost
    // manager that holds the pictures wakes.
    void OnEnable() override;

private:
    void ShowIcon();
};
