#pragma once
// The progress a player typically has when reaching a mission, for the difficulty table: the
// bot plays each mission with these cards rather than with a fresh profile.
//
// The rule: before mission n (counted from 1) the player has won missions 1 to n - 1 once.
// The first five wins each gave a chest and later wins one in five, so army kinds arrive at a
// steady pace: VILLAGER from the start, then one new kind every four missions (SWORDMAN at 3,
// ARCHERS at 7, BERSERK at 11, WHITCH at 15, MAGE at 19, BOMBER at 23, ARCHMAGE at 27). Each
// card has been upgraded once for every six missions it has been held, up to its top level.
// The deck holds the five strongest kinds, strongest first.

#include <cstdint>
#include <string>

#include "progression/records/PlayerDataSO.h"

namespace sim {

// The player data for the mission at this index of the mission list (0 is mission 1).
PlayerDataSO TypicalPlayer(int32_t missionIndex);
// The rule above in one line, for the table's header.
std::string TypicalPlayerRule();

}  // namespace sim
