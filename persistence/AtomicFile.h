#pragma once
// The save files replace their files the engine's one way (engine/files/AtomicFile.h); these
// names keep the save code and its tests reading as they did.

#include "engine/files/AtomicFile.h"

namespace Quarn::Utils::PersistantSave {

using engine::files::CommitStep;
using engine::files::StagedFile;
using engine::files::SyncFolder;
using engine::files::WriteFileAtomically;

}  // namespace Quarn::Utils::PersistantSave
