#include "progression/screens/BoostStoreSlot.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/play/BoostManager.h"
#include "progression/screens/BoostStore.h"

void BoostStoreSlot::SetData(const Boost& data) {
    boost = data;
    if (text) text->text = boost.name;
    if (cost) cost->text = std::to_string(boost.cost);
    UpdateCount(count);
    ShowIcon();
}

void BoostStoreSlot::OnEnable() { ShowIcon(); }

void BoostStoreSlot::ShowIcon() {
    if (icon && BoostManager::instance) icon->sprite = BoostManager::instance->GetIcon(boost.iconId);
}

void BoostStoreSlot::UpdateCount(int32_t c) {
    count = c;
    if (countText) countText->text = "x" + std::to_string(c);
}

void BoostStoreSlot::Add() {
    UpdateCount(count + 1);
    if (BoostStore::instance) BoostStore::instance->AddToCart(boost);
}

void BoostStoreSlot::Remove() {
    if (count <= 0) return;
    UpdateCount(count - 1);
    if (BoostStore::instance) BoostStore::instance->RemoveFromCart(boost);
}
