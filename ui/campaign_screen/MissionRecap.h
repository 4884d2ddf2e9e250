#pragma once
// What the level result says under its title: after a victory, the targets met and the years
// taken; after a defeat, its cause: the realm lost, or the year limit passed with what each
// target still needed. Read from the running mission at the year end that decided it.

#include <string>

class MissionController;

namespace mission_recap {

// One line per fact, joined by newlines; empty without a mission.
std::string Recap(const MissionController& missions, bool victory);

}  // namespace mission_recap
