#pragma once
// The factories of the program's commands, one per file.

#include "app/Command.h"

namespace app {

Command PlayCommand();  // PlayCommand.cpp: the game in a window (the default command)
Command ShotCommand();  // ShotCommand.cpp: a scene rendered offscreen to a PNG
Command SaveDumpCommand();  // SaveDumpCommand.cpp: what a save file holds
Command SimCommand();       // SimCommand.cpp: missions played headless by a bot
Command MakeMapsCommand();  // MakeMapsCommand.cpp: the shipped maps from their seeds
Command CheckBalanceCommand();  // CheckBalanceCommand.cpp: faults in balance documents and maps

}  // namespace app
