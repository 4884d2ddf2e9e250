#pragma once
// The art index (art/icons.json) against the art files and the balance: every id it lists has
// its SVG file, and every event's iconId names an entry of the "events" list (the campaign's
// event pictures, in that order; the year result shows no picture for one outside it). A
// folder without an art/ folder (balance documents checked on their own) is not looked at.
//
// Every mission's markerId and iconId names an entry of the index's "mapMarkers" and "mapIcons"
// lists, the mission map's own marker and icon lists (entry 0 the locked look), not of the
// "markers" (marker states) and "missions" (the emblems) groups they draw from.

#include <filesystem>

#include "balancecheck/Assets.h"
#include "balancecheck/Faults.h"

namespace balancecheck {

void CheckArtRules(const std::filesystem::path& assetsFolder, const Assets& assets, Faults& out);

}  // namespace balancecheck
