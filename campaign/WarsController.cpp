/*
 * Settles the year's battles by subtracting army powers. E_WarsCheck starts CheckRegionWars, which
 * passes each region with marchers to CalcWarRezult; that sorts them by owner, reduces them to one
 * side, sends it against the slots and moves the survivors in. The owner lists are working space
 * refilled for each region, so battles must run one after another. Tools::Destroy also takes a
 * fallen army out of its target's list, which is why the fights run on separate lists of
 * references.
 */
#include "campaign/WarsController.h"

#include "campaign/Army.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/Tools.h"
#include "engine/core/StaticReset.h"

WarsController* WarsController::controller = nullptr;
static const engine::StaticReset resetStatics("WarsController", [] { WarsController::controller = nullptr; });

namespace {
constexpr int kMaxAssaultPasses = 100;
}

void WarsController::Awake() {
    controller = this;
    ProgressController::E_WarsCheck.Add(this, &WarsController::CheckRegionWars);
}

void WarsController::OnDestroy() {
    ProgressController::E_WarsCheck.Remove(this, &WarsController::CheckRegionWars);
    if (controller == this) controller = nullptr;
}

void WarsController::CheckRegionWars() {
    if (!RegionController::controller) return;
    const auto& regions = RegionController::controller->regions;
    for (size_t i = 0; i < regions.size(); ++i) {
        Region* region = regions[i].get();
        if (region && !region->armies.empty()) CalcWarRezult(region);
    }
}

void WarsController::ParceArmysList(Region* region) {
    playerArmys.clear();
    Ai_1_Armys.clear();
    Ai_2_Armys.clear();
    for (const auto& a : region->armies) {
        if (!a) continue;
        // Armies of other owners enter no list and take no part in the battle.
        switch (a->ownerId()) {
            case 0: playerArmys.push_back(a); break;
            case 1: Ai_1_Armys.push_back(a); break;
            case 2: Ai_2_Armys.push_back(a); break;
            default: break;
        }
    }
}

void WarsController::War(std::vector<engine::Ref<Army>>& army_1, std::vector<engine::Ref<Army>>& army_2) {
    while (!army_1.empty() && !army_2.empty()) {
        Army* a = army_1.front().get();
        Army* b = army_2.front().get();
        // An empty reference is dropped without a fight, as there is no power to compare.
        if (!a) { army_1.erase(army_1.begin()); continue; }
        if (!b) { army_2.erase(army_2.begin()); continue; }
        // The winner stays at the head with what is left: 10 against 7 goes on to the next
        // opponent with 3, while 5 against 5 removes both.
        if (a->armyPower() > b->armyPower()) {
            a->armyPower(a->armyPower() - b->armyPower());
            Tools::Destroy(b);
            army_2.erase(army_2.begin());
        } else if (b->armyPower() > a->armyPower()) {
            b->armyPower(b->armyPower() - a->armyPower());
            Tools::Destroy(a);
            army_1.erase(army_1.begin());
        } else {
            Tools::Destroy(a);
            Tools::Destroy(b);
            army_1.erase(army_1.begin());
            army_2.erase(army_2.begin());
        }
    }
}

Army* WarsController::WarInSlot(Army* slot, Army* targetArmy) {
    if (!slot || !targetArmy || slot->ownerId() == targetArmy->ownerId()) return slot;
    if (slot->armyPower() > targetArmy->armyPower()) {
        slot->armyPower(slot->armyPower() - targetArmy->armyPower());
        // A beaten marcher is left at power 0 and not destroyed, because the assault loop still
        // holds it; RemoveDieArmies takes it away afterwards.
        targetArmy->armyPower(0);
        return slot;
    }
    if (targetArmy->armyPower() > slot->armyPower()) {
        targetArmy->armyPower(targetArmy->armyPower() - slot->armyPower());
        // Destroying the defender also frees its slot. A marcher of 10 that beats a defender of 4
        // goes on to the next slot with 6.
        Tools::Destroy(slot);
        return nullptr;
    }
    Tools::Destroy(slot);
    targetArmy->armyPower(0);
    return nullptr;
}

std::vector<engine::Ref<Army>> WarsController::RemoveDieArmies(const std::vector<engine::Ref<Army>>& armies) {
    std::vector<engine::Ref<Army>> alive;
    for (const auto& a : armies) {
        if (!a) continue;
        if (a->armyPower() > 0) {
            alive.push_back(a);
        } else {
            Tools::Destroy(a.get());
        }
    }
    return alive;
}

void WarsController::CalcWarRezult(Region* region) {
    ParceArmysList(region);
    War(Ai_1_Armys, Ai_2_Armys);

    std::vector<engine::Ref<Army>> empty;
    // War leaves at most one rival list filled, so this picks the one still standing, or the empty
    // list when both fell or neither came.
    std::vector<engine::Ref<Army>>* side = !Ai_1_Armys.empty() ? &Ai_1_Armys : !Ai_2_Armys.empty() ? &Ai_2_Armys : &empty;
    War(*side, playerArmys);
    if (!playerArmys.empty()) side = &playerArmys;

    // The marchers take on the defenders from slot 3 down to slot 1; the next marcher steps in
    // as soon as one has no power left. Defenders of the marchers' own owner are not fought.
    Army* target = nullptr;
    size_t index = 0;
    // The cap ends the loop when a living marcher faces only defenders of its own owner while
    // others wait behind it: nobody loses power, so neither the slots nor the index would change.
    for (int pass = 0; pass < kMaxAssaultPasses; ++pass) {
        const bool defended = region->GetArmy(1) || region->GetArmy(2) || region->GetArmy(3);
        if (!defended || index >= side->size()) break;
        if (!target || target->armyPower() <= 0) {
            target = (*side)[index].get();
            ++index;
        }
        // A marcher that falls here still goes through the two calls below, where its power of 0
        // costs a defender nothing: 8 less 0 stays 8.
        WarInSlot(region->GetArmy(3), target);
        WarInSlot(region->GetArmy(2), target);
        WarInSlot(region->GetArmy(1), target);
    }

    std::vector<engine::Ref<Army>> survivors = RemoveDieArmies(*side);
    for (const auto& a : survivors) {
        if (!a || a->armyPower() <= 0) continue;
        // Asked again for each survivor, since the one before may have taken the last slot. With
        // one free slot and two survivors, the first moves in and the second has its order
        // cleared.
        if (region->GetFreeArmyPoint() == -1) {
            a->ClearTarget();
        } else {
            a->MoveToRegion();
        }
    }
    survivors.clear();
    // The orders are spent; left in place, they would start another battle here at the next check.
    region->armies.clear();
}
