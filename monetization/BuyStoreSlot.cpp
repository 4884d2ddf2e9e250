#include "monetization/BuyStoreSlot.h"

#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"

#include "monetization/InAppManager.h"

std::string BuyStoreSlot::PriceText(float cost) {
    // The sign's place and the figure's form are the language's: "$1.99", "1,99 $".
    return engine::i18n::Tr("${price}", {{"price", engine::i18n::Price(cost)}});
}

void BuyStoreSlot::SetData(const std::string& tag, int diamonds, float cost) {
    productTag = tag;
    if (count) count->text = engine::i18n::Number(diamonds);
    // The unit beside the figure: "diamonds" at every count a pack holds in English, while
    // Russian takes the form the count asks for.
    if (unit) unit->text = engine::i18n::TrN("diamond", "diamonds", diamonds);
    if (price) price->text = PriceText(cost);
}

void BuyStoreSlot::ClickAction() {
    if (InAppManager::instance) InAppManager::instance->BuyProductID(productTag);
}
