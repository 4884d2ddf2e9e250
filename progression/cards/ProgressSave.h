#pragma once
// Storing progress that must not be lost: the local save files first, then the cloud upload
// (CloudSave::Save, which does nothing unless the player has signed in).

#include <functional>

namespace progression {

// The local save of every persisted asset. Returns at once: the save writer makes it durable off
// the frame, and `thenShow` (when given) runs on the main thread once it has, to show the gain
// only then; it is told whether the save went through.
void SaveLocal(std::function<void(bool written)> thenShow = {});
// The upload of the player data to the cloud slot.
void UploadToCloud();

}  // namespace progression
