#pragma once
// Short notices for the player about their progress ("Your last save could not be read; the one
// before it was loaded"). The save files, the cloud slot and the sign-in post them as they learn
// something the player must know; whatever screen is up shows them one at a time, in order, and
// takes them off the queue. Posted before any screen exists (the save files load on the title),
// they wait for the first screen that shows notices. The same text is queued once while it waits.
// A notice is its English text (marked for the catalogue where it is written); the screen that
// shows it translates it, so a notice posted before the language is known still reads right.

#include <optional>
#include <string>

namespace persistence {

void PostNotice(const std::string& text);
// The oldest waiting notice, taken off the queue; nothing when none waits.
std::optional<std::string> TakeNotice();
bool HasNotice();

}  // namespace persistence
