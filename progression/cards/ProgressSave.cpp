#include "progression/cards/ProgressSave.h"

#include "persistence/CloudSave.h"
#include "persistence/PersistantSave.h"

namespace progression {

void SaveLocal() {
    CloudSave::CountPlayTime();  // the save holds the time played up to this gain
    Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
}

void UploadToCloud() { CloudSave::Save(); }

}  // namespace progression
