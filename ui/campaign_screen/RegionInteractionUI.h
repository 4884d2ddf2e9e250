#pragma once
// The region action panel: the purchase button on the rivals' regions (free land has no one
// to sell it, so it has none), the army creation
// button on the player's own, and the three army slot buttons with the power of the army that
// stands in each slot (white for the player's armies, red for a rival's).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Region;

class RegionInteractionUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> diplomatinBtn;  // child "Button_Diplomation"
    engine::Ref<engine::GameObject> createArmyBtn;  // child "Button_CreateArmy"
    engine::Ref<engine::GameObject> armySlot_1;     // children "Button_Army_1".."3", each with a "Text"
    engine::Ref<engine::GameObject> armySlot_2;
    engine::Ref<engine::GameObject> armySlot_3;

    // The purchase button for a rival's region, none for free land, the army button for the
    // player's; then the slots.
    void ShowHint(Region* region, bool isAiOwner);
    void SetArmySlots(Region* region);
    // An army slot button (1 to 3): the player's army there goes into move mode; otherwise nothing.
    void SelectArmy(int32_t slotId);

    void Start() override;

private:
    // Looks a missing reference up again by its name (anywhere below the panel).
    void FindButtons();
    engine::GameObject* Slot(int32_t k);
};
