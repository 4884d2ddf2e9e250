#pragma once
// `realms play --headless`: the option handling and the run of a headless game.

#include <string>

#include "app/Command.h"

namespace app {

// Runs the game headless as the options ask. Exit status 0 when the run ended (after N frames,
// at the end of the script or at `quit`), 1 when a step could not be done (one line on stderr:
// "FILE:LINE: reason") or the game could not start.
int RunHeadlessPlay(const Invocation& inv);

// The paragraph of `realms play --help` about headless play.
std::string HeadlessPlayDetails();

}  // namespace app
