/*
 * Draws one store row and passes its plus and minus taps on to the store. SetData copies the boost
 * first, because the owned count, the icon and the cart calls all work from that copy. The row's
 * own unit count is kept beside the store's cart, not read from it.
 */
#include "progression/screens/BoostStoreSlot.h"

#include <algorithm>
#include <string>

#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/play/BoostManager.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/screens/BoostEffect.h"
#include "progression/screens/BoostStore.h"

void BoostStoreSlot::SetData(const Boost& data) {
    boost = data;
    if (text) text->text = engine::i18n::Tr(boost.name);  // the balance keeps the English name
    if (cost) cost->text = engine::i18n::Number(static_cast<long long>(boost.cost));
    if (effect) effect->text = BoostEffect::Line(boost);
    UpdateCount(count);
    UpdateOwned();
    ShowIcon();
}

void BoostStoreSlot::OnEnable() {
    ShowIcon();
    UpdateOwned();
}

void BoostStoreSlot::UpdateOwned() {
    if (!owned) return;
    const BoostStore* store = BoostStore::instance;
    // Counts in the record the store buys into; the shared record stands in while there is no
    // store.
    const PlayerDataSO& player = store && store->playerDataSO ? *store->playerDataSO : PlayerDataSO::Shared();
    const auto& inventory = player.boostInventory;
    const auto n = std::count(inventory.begin(), inventory.end(), boost);
    owned->text = n > 0 ? engine::i18n::TrN("owned {n}", "owned {n}", n) : "";
}

void BoostStoreSlot::ShowIcon() {
    if (icon && BoostManager::instance) icon->sprite = BoostManager::instance->GetIcon(boost.iconId);
}

void BoostStoreSlot::UpdateCount(int32_t c) {
    count = c;
    if (countText) countText->text = engine::i18n::Tr("x{n}", {{"n", c}});
}

void BoostStoreSlot::Add() {
    UpdateCount(count + 1);
    if (BoostStore::instance) BoostStore::instance->AddToCart(boost);
}

void BoostStoreSlot::Remove() {
    // Stopping at 0 keeps the count from going negative and avoids asking the cart to drop a unit
    // that this row did not add.
    if (count <= 0) return;
    UpdateCount(count - 1);
    if (BoostStore::instance) BoostStore::instance->RemoveFromCart(boost);
}
