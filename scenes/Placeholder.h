#pragma once
// A plain screen for a scene whose content arrives with a later part of the game: the scene's
// name on the title backdrop, so that every scene the start-up can open exists and shows
// where the player is.

#include <string>

namespace scenes {
void BuildPlaceholder(const std::string& title, const std::string& subtitle);
}
