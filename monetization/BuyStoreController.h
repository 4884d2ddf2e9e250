#pragma once
// The diamond store screen: one entry per pack of the store manager, in its order.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class BuyStoreController : public engine::Component {
public:
    static BuyStoreController* instance;

    engine::Ref<engine::GameObject> content;
    engine::Prefab slot;  // a BuyStoreSlot

    void FillList();
    void ClearList();

    void Awake() override;
    void OnDestroy() override;
};
