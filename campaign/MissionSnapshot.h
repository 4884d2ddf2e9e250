#pragma once
// The running mission taken as a record (SavedMission.h) and put back from one: what the
// autosave writes, what Continue reads, and the year's start that Undo goes back to. Put back
// into a campaign scene of the same mission whose map has been placed and whose regions have
// registered, a record gives the state it was taken from, draws of the rivals and events
// included, so the mission goes on as if never left.

#include <string>

#include "campaign/SavedMission.h"

namespace snapshot {

// The mission in play, or a record with no regions when there is no map.
SavedMission Capture();

// Puts the record back. Refused (false, `error` saying why, nothing changed) when it does not
// fit the map in play: another mission, a region or rival the map lacks, an army in a slot
// that is no slot, a reference out of its list.
bool Restore(const SavedMission& saved, std::string& error);

}  // namespace snapshot
