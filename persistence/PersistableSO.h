#pragma once
// A scene component that keeps a list of data assets in plain files while it is active: it
// loads them when enabled and writes them when disabled (also before it is destroyed). The
// file of the asset at index i is <persistent data folder>/<persisterName>_<i>.pso, holding the
// asset's JSON as it stands (not enciphered, no digest) in the single-string record.
//
// A file that exists but is not a readable record raises, which ends the load at that asset.
// Files are replaced atomically, so a shorter JSON leaves exactly its own record behind.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"

namespace Quarn::Utils::PersistantSave {

class PersistableSO : public engine::Component {
public:
    std::string persisterName;
    std::vector<engine::DataAsset*> objectsToPersist;

    // Reads every asset that has a file; an asset without one keeps its state.
    void Load();
    // Writes every asset.
    void Save();

    std::string FilePath(int index) const;

    void OnEnable() override { Load(); }
    void OnDisable() override { Save(); }
};

}  // namespace Quarn::Utils::PersistantSave
