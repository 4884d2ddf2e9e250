/*
 * Shows one diamond pack and hands a tap to InAppManager with the product tag that SetData stored,
 * so SetData has to come before the first tap.
 */
#include "monetization/BuyStoreSlot.h"

#include <cmath>
#include <cstdio>

#include "monetization/InAppManager.h"

std::string BuyStoreSlot::PriceText(float cost) {
    // Hundredths, nearest, ties to even (the default rounding mode of nearbyint).
    const double cents = std::nearbyint(static_cast<double>(cost) * 100.0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", cents / 100.0);
    std::string text = buffer;
    // Trims step by step: "5.00" becomes "5." and then "5".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative cost such as -0.001 rounds to negative zero.
    if (text == "-0") text = "0";
    return "$" + text;
}

void BuyStoreSlot::SetData(const std::string& tag, int diamonds, float cost) {
    productTag = tag;
    if (count) count->text = std::to_string(diamonds);
    if (price) price->text = PriceText(cost);
}

void BuyStoreSlot::ClickAction() {
    if (InAppManager::instance) InAppManager::instance->BuyProductID(productTag);
}
