#pragma once
// A deck: the army kinds in its five slots, NONE for an empty slot. A deck holds each kind at
// most once.
//
// A deck without slots stands for a deck that was never made (a first run, or a save that
// lost it); the card manager turns it into five empty slots when it starts.

#include <cstddef>
#include <vector>

#include "campaign/ArmiesType.h"
#include "engine/json/Fields.h"

struct ArmiesHeap {
    static constexpr std::size_t kSlots = 5;  // CardManager::MAX_ACTIVE_CARD_SLOTS

    std::vector<ArmiesType> userArmies = std::vector<ArmiesType>(kSlots, ArmiesType::NONE);

    // A deck never made: no slots at all.
    static ArmiesHeap Unmade() { return ArmiesHeap{{}}; }
    bool unmade() const { return userArmies.empty(); }
};
REALMS_KEYED_FIELDS(ArmiesHeap, (userArmies, "userArmies"));
