#pragma once
// The saved-game slots of a cloud folder, for the worker thread. Opening a slot gathers its
// copies: "<name>.slot" and the copies a folder sync leaves beside it when two machines wrote
// at once (files whose name starts with the slot's name followed by a separator and that say
// inside they belong to the slot). When there are several, the strategy picks one (ties: the
// newer copy, then the one under the slot's own name); it is written under the slot's own name
// and the other copies are removed.
//
// A copy that does not read as a slot file is passed over with a warning; when no copy reads
// at all, the open fails with InternalError and the files are left as they are.

#include <string>
#include <vector>

#include "services/game_services/IGameServices.h"
#include "services/game_services/SlotFile.h"

namespace services {

struct SlotAnswer {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    SavedGameMetadata metadata;
    engine::crypto::Bytes data;
    std::string message;  // for the log, when something went wrong
};

class SlotFolder {
public:
    explicit SlotFolder(std::string folder) : folder_(std::move(folder)) {}

    // Whether the folder exists (or can be made) and takes files.
    bool Usable(std::string* why) const;

    SlotAnswer Open(const std::string& name, ConflictResolutionStrategy strategy) const;
    SlotAnswer Read(const std::string& name) const;
    SlotAnswer Commit(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                      const engine::crypto::Bytes& data) const;
    std::vector<SavedGameMetadata> List() const;

    std::string PathOf(const std::string& name) const;
    const std::string& folder() const { return folder_; }

private:
    struct Copy {
        std::string path;
        bool own = false;  // under the slot's own name
        SlotRecord record;
    };
    // The readable copies of a slot; `damaged` counts the ones that did not read.
    std::vector<Copy> CopiesOf(const std::string& name, int& damaged) const;

    std::string folder_;
};

SavedGameMetadata MetadataOf(const SlotRecord& record);

}  // namespace services
