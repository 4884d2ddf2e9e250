#pragma once
// What a mission yields at its first year end, before the player has changed anything: the
// figures the briefing shows under "Start production". The year's end multiplies each kind's
// factories by its rate (1 when a mission starts), and gold also by the player's population
// over the population at which gold factories yield in full, so a mission whose base gold is
// 12000 may bring 240 gold a year.

#include <cstdint>
#include <string>

#include "balance/MissionConfig.h"

namespace StartIncome {

// The population at which gold factories yield in full, as the year cycle has it.
constexpr float kPopulationForFullGold = 1000000;

// The people in the player's regions (owner 0) when the mission starts: the map's own regions
// with the mission's map record laid over them. 0 when the map is unknown.
int32_t Population(const Mission& mission);

// The name of the map the mission is played on; empty when the map is unknown.
std::string MapName(const Mission& mission);

// The first year's income of each kind.
BaseProduction PerYear(const Mission& mission);

}  // namespace StartIncome
