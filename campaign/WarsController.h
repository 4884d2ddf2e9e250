#pragma once
// The battles of a year end. Every region that armies were ordered into fights one battle:
// the two rivals' marchers fight each other, the survivors fight the player's marchers, the
// last group standing assaults the defenders from slot 3 down to slot 1, and the survivors
// move into the free slots. There is no chance in it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Army;
class Region;

class WarsController : public engine::Component {
public:
    static WarsController* controller;

    // The marchers of the battle being fought, by owner 0, 1 and 2.
    std::vector<engine::Ref<Army>> playerArmys;
    std::vector<engine::Ref<Army>> Ai_1_Armys;
    std::vector<engine::Ref<Army>> Ai_2_Armys;

    // Every region with orders, in the map's order.
    void CheckRegionWars();
    void CalcWarRezult(Region* region);
    void ParceArmysList(Region* region);
    // The heads of the two lists fight until one list is empty; the winner keeps the difference.
    void War(std::vector<engine::Ref<Army>>& army_1, std::vector<engine::Ref<Army>>& army_2);
    // A marcher against the defender of a slot; returns the slot's army after the fight.
    Army* WarInSlot(Army* slot, Army* targetArmy);
    // The armies with power left, in order; the others are destroyed.
    std::vector<engine::Ref<Army>> RemoveDieArmies(const std::vector<engine::Ref<Army>>& armies);

    void Awake() override;
    void OnDestroy() override;
};
