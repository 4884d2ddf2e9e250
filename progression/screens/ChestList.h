#pragma once
// The chest list of the main menu: a tile per held chest (at most three), tile i in container
// i, redrawn whenever a chest is added, started or opened, when an ad takes time off a chest
// and when the cloud sign-in loads the player's data. The panel moves sideways by the number
// of tiles so that the tiles drawn stay centred.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/records/CardData.h"
#include "progression/records/ChestData.h"

class ChestUI;

class ChestList : public engine::Component {
public:
    static ChestList* instance;

    engine::Prefab chestPrefab;
    std::vector<engine::Ref<engine::GameObject>> chestSlots;  // three containers
    std::vector<ChestData> chests;                            // the player's list as last drawn
    // Horizontal positions of the list panel by number of tiles (index = tiles).
    std::vector<float> chestPanelPos;
    // The panel SetPanelPos moves: this object when none is set.
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<ChestUI>> activeChest;
    // Shown only while the player holds a chest (none: always shown), so that an empty list
    // neither shows nor covers what lies under it.
    engine::Ref<engine::GameObject> hideWhenEmpty;

    void UpdateUI();
    void ClearUi();
    void SetPanelPos();

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateUiDelegate(ChestType);
    void UpdateUiDelegate(ChestType, const std::vector<CardData>&, int32_t);
};
