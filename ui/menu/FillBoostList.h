#pragma once
// The briefing's list of owned boosts: one entry per kind, in order of first occurrence in the
// inventory, with how many units of it the player owns.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/records/PlayerDataSO.h"

class FillBoostList : public engine::Component {
public:
    static FillBoostList* instance;

    engine::Ref<engine::GameObject> content;
    engine::Prefab slot;  // a BoostSlot
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();

    // Rebuilds the list from the inventory.
    void UpdateList();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
