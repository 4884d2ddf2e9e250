#pragma once
// Storing progress that must not be lost: the local save files first, then the cloud upload
// (CloudSave::Save, which does nothing unless the player has signed in).

namespace progression {

// The local save of every persisted asset.
void SaveLocal();
// The upload of the player data to the cloud slot.
void UploadToCloud();

}  // namespace progression
