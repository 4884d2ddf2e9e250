#include "progression/cards/ProgressSave.h"

#include "persistence/CloudSave.h"
#include "persistence/PersistantSave.h"

namespace progression {

void SaveLocal() { Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant(); }

void UploadToCloud() { CloudSave::Save(); }

}  // namespace progression
