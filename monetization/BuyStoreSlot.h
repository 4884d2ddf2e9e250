#pragma once
// One pack of the diamond store: its diamonds, their unit ("diamonds", in the count's plural
// form) and its price ("$1.99"); a tap starts the purchase through the store manager.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class BuyStoreSlot : public engine::Component {
public:
    engine::Ref<engine::ui::Text> count;
    engine::Ref<engine::ui::Text> unit;
    engine::Ref<engine::ui::Text> price;
    std::string productTag;

    void SetData(const std::string& tag, int count, float cost);
    // The entry's button.
    void ClickAction();

    // "$" and the price to two decimals without trailing zeros: 1.99 is "$1.99", 2.5 "$2.5".
    static std::string PriceText(float cost);
};
