/*
 * Copies each listed asset between memory and its own file, chosen by persisterName and list
 * position. Load and Save walk the list in the same order and share FilePath, so what one writes
 * the other finds.
 */
#include "persistence/PersistableSO.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "persistence/AtomicFile.h"
#include "persistence/SaveFile.h"
#include "persistence/StringRecord.h"

namespace Quarn::Utils::PersistantSave {

std::string PersistableSO::FilePath(int index) const {
    // With persisterName "audio", index 2 ends in "/audio_2.pso"; reordering the list therefore
    // pairs assets with each other's files.
    return engine::Application::persistentDataPath() + "/" + persisterName + "_" + std::to_string(index) + ".pso";
}

void PersistableSO::Load() {
    for (std::size_t i = 0; i < objectsToPersist.size(); ++i) {
        engine::DataAsset* asset = objectsToPersist[i];
        // A null slot still uses up its index, so later assets keep their file names.
        if (asset == nullptr) continue;
        const std::string path = FilePath(static_cast<int>(i));
        const std::optional<std::string> bytes = SaveFile::ReadBytes(path);
        if (!bytes) continue;
        const std::string before = asset->ToJson();
        try {
            asset->FromJsonOverwrite(StringRecord::Read(*bytes));
        } catch (const std::exception& error) {
            asset->FromJsonOverwrite(before);  // never half overwritten
            throw SaveFileError("Cannot read " + path + ": " + error.what());
        }
    }
}

void PersistableSO::Save() {
    for (std::size_t i = 0; i < objectsToPersist.size(); ++i) {
        const engine::DataAsset* asset = objectsToPersist[i];
        if (asset == nullptr) continue;
        std::string error;
        if (!WriteFileAtomically(FilePath(static_cast<int>(i)), StringRecord::Write(asset->ToJson()), error)) {
            // Only logged, unlike a failed read in Load, so the remaining assets still get
            // written.
            engine::Debug::LogError("[PersistableSO] Saving failed. " + error);
        }
    }
}

}  // namespace Quarn::Utils::PersistantSave
