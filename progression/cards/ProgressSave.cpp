#include "progression/cards/ProgressSave.h"

#include "persistence/CloudSave.h"
#include "persistence/PersistantSave.h"

namespace progression {

void SaveLocal(std::function<void(bool written)> thenShow) {
    CloudSave::CountPlayTime();  // the save holds the time played up to this gain
    Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant(std::move(thenShow));
}

void UploadToCloud() { CloudSave::Save(); }

}  // namespace progression
