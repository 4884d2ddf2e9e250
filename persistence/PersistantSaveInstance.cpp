#include "persistence/PersistantSaveInstance.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "persistence/PersistantSave.h"

namespace Quarn::Utils::PersistantSave {

namespace {
constexpr int kMaxInitRetries = 100;

// Until the first load pass has read the player's files, memory holds only the defaults:
// saving them on a pause or focus loss that comes before the first focus would wipe the save.
void SaveFromLifeCycle() {
    if (PersistantSave::savedObjectHashes().empty()) {
        engine::Debug::Log("[PS] Save skipped: the saved files have not been loaded yet");
        return;
    }
    PersistantSave::SaveToPersistant();
}
}  // namespace

void PersistantSaveInstance::Init() {
    if (initialized) return;
    if (!_objectsToPersist.empty()) {
        initialized = true;
        const std::size_t keyBytes = _encryptKey.size();
        if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) {
            // Every file would be refused as damaged and replaced: the saves are not touched at all.
            engine::Debug::LogError("[PS] The cipher key is not 16, 24 or 32 bytes long; the save files are left alone");
            return;
        }
        PersistantSave::Init(_hashSalt, _encryptKey, _inPersistantPath, _objectsToPersist);
        if (_isLoadOnInit) {
            PersistantSave::LoadFromPersistant();
        } else {
            engine::Debug::Log("[PS] Load ignored");
        }
        return;
    }
    if (intTryCounter > kMaxInitRetries) {
        engine::Debug::LogError("[PS] Init failed");
        return;
    }
    ++intTryCounter;
    StartRoutine(InitOnNextFrame());
}

engine::Routine PersistantSaveInstance::InitOnNextFrame() {
    co_await engine::NextFrame{};
    Init();
}

void PersistantSaveInstance::Awake() {
    Init();
    _isLoadOnInit = true;
    useLoad = true;
}

void PersistantSaveInstance::OnApplicationPause(bool paused) {
    if (paused) {
        // A paused game may be stopped by the system without another word: its save is on disk
        // before the pause returns. No frame is drawn while paused.
        SaveFromLifeCycle();
        PersistantSave::WaitForWrites();
    } else if (initialized) {
        PersistantSave::LoadFromPersistant();
    }
}

void PersistantSaveInstance::OnApplicationFocus(bool focused) {
    // A focus gain that comes before Init has succeeded also takes the else branch, where
    // SaveFromLifeCycle decides by the saved hashes.
    if (focused && initialized) {
        PersistantSave::LoadFromPersistant();
    } else {
        SaveFromLifeCycle();
    }
}

// A quit saves once, and the process ends only after the writer is done. The disable and the
// destruction that follow a quit have nothing new to save.
void PersistantSaveInstance::OnDisable() {
    if (!quitSaved_) SaveFromLifeCycle();
}

void PersistantSaveInstance::OnDestroy() {
    if (!quitSaved_) SaveFromLifeCycle();
    PersistantSave::EndWriter();
}

void PersistantSaveInstance::OnApplicationQuit() {
    SaveFromLifeCycle();
    PersistantSave::WaitForWrites();
    quitSaved_ = true;
}

static const engine::StaticReset resetStatics("PersistantSaveInstance", [] { PersistantSaveInstance::ResetForTests(); });

void PersistantSaveInstance::ResetForTests() {
    initialized = false;
    intTryCounter = 0;
    useLoad = false;
}

}  // namespace Quarn::Utils::PersistantSave
