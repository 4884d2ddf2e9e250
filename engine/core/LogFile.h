#pragma once
// The game's log file: one file per run in a folder of its own (the platform's state folder,
// $XDG_STATE_HOME/realms, or ~/.local/state/realms), named by the time it started; the newest
// `keep` runs are kept and older files of the folder are removed as a new one opens.

#include <filesystem>
#include <string>

namespace engine {

// $XDG_STATE_HOME/realms, else $HOME/.local/state/realms; empty when neither is set.
std::filesystem::path LogFolder();

// Opens a new log file in `folder` and hands it to the engine's log. Returns its path, or
// empty (with a warning) when the folder cannot be written.
std::filesystem::path OpenLogFile(const std::filesystem::path& folder, int keep = 3);

}  // namespace engine
