#pragma once
// The game's launch and end as `realms play` runs them, in a window or headless: the same
// start-up and the same quit, so that a headless run is the game.

#include <cstdint>
#include <optional>
#include <string>

namespace persistence {
class DataFolderLock;
}

namespace app {

// What must hold before the game may launch on the data folder: settings the save files can be
// read with, and no other copy of the game on the folder (`lock` takes it and keeps it while it
// lives; a lock already held is kept). False with one line in `error` otherwise, and then
// nothing in the data folder has been touched but its lock file.
bool ReadyToStart(persistence::DataFolderLock& lock, std::string& error);

// Launches the game: the scene registry, the local services from the settings, the "Title"
// scene (whose components run the start-up) and the first focus, which loads the save files.
// The fonts, the screen size and the data folder are set before.
void StartGame();

// Ends it as a quit does: the quit notification (the game saves), every scene torn down, then
// the services' threads.
void EndGame();

// Puts the process-wide game state back to what a fresh launch finds (every registered static
// but the front end's own choices: engine/core/StaticReset.h), so that the next StartGame is a
// relaunch on the same data folder. `seed` is the launch's --seed.
void ResetForRelaunch(std::optional<uint64_t> seed);

}  // namespace app
