#include "persistence/PersistantSave.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "persistence/AtomicFile.h"
#include "persistence/PersistantSaveInstance.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"

namespace Quarn::Utils::PersistantSave {

namespace fs = std::filesystem;
using engine::Debug;

namespace {

bool HaveDataFolder() {
    if (!engine::Application::persistentDataPath().empty()) return true;
    Debug::LogError("[PS] The persistent data folder is not set");
    return false;
}

engine::DataAsset* AssetAt(int index) {
    const auto& list = PersistantSave::DataCashe::objectsToPersist();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void PersistantSave::DataCashe::Init(int32_t hashSalt, std::string key, std::string inPersistantPath,
                                     std::vector<engine::DataAsset*> objectsToPersist) {
    if (initialized_) return;
    hashSalt_ = hashSalt;
    key_ = std::move(key);
    inPersistantPath_ = std::move(inPersistantPath);
    objectsToPersist_ = std::move(objectsToPersist);
    initialized_ = true;
}

void PersistantSave::Init(int32_t hashSalt, std::string key, std::string inPersistantPath,
                          std::vector<engine::DataAsset*> objectsToPersist) {
    DataCashe::Init(hashSalt, std::move(key), std::move(inPersistantPath), std::move(objectsToPersist));
}

std::string PersistantSave::GetPersistantPath(const engine::DataAsset& asset) {
    return engine::Application::persistentDataPath() + "/" + DataCashe::inPersistantPath() + "/" + asset.name() + ".pso";
}

std::string PersistantSave::GetPersistantPathHash(const engine::DataAsset& asset) {
    return GetPersistantPath(asset) + ".hash";
}

void PersistantSave::SaveToPersistant() {
    if (!DataCashe::initialized() || !HaveDataFolder()) return;
    bool wrote = false;
    for (std::size_t i = 0; i < DataCashe::objectsToPersist().size(); ++i) wrote |= Save(static_cast<int>(i), false);
    if (wrote) SyncFolder(fs::path(engine::Application::persistentDataPath()) / DataCashe::inPersistantPath());
}

void PersistantSave::SaveObjToPersistant(int index) { Save(index, true); }

bool PersistantSave::Save(int index, bool syncFolder) {
    engine::DataAsset* asset = AssetAt(index);
    if (asset == nullptr) {
        Debug::LogWarning("[PS] Saving failed. Object[" + std::to_string(index) + "] is null");
        return false;
    }
    if (!HaveDataFolder()) return false;
    const std::string json = asset->ToJson();
    const std::string& key = DataCashe::key();
    const std::string dataBytes = SaveFile::Bytes(json, key);
    const std::string hashBytes = SaveFile::Bytes(SaveDigest::FileText(json, DataCashe::hashSalt()), key);

    // Both files reach the disk before either replaces its old copy, which keeps the window in
    // which a crash could pair a new save with an old digest down to two renames.
    std::string error;
    std::optional<StagedFile> data = StagedFile::Stage(GetPersistantPath(*asset), dataBytes, error);
    std::optional<StagedFile> hash;
    if (data) hash = StagedFile::Stage(GetPersistantPathHash(*asset), hashBytes, error);
    if (!data || !hash || !data->Commit(error) || !hash->Commit(error)) {
        Debug::LogError("[PS] Saving failed. " + error);
        return false;
    }
    if (syncFolder) SyncFolder(fs::path(GetPersistantPath(*asset)).parent_path());
    Debug::Log("[PS] Save:\n " + asset->name());
    return true;
}

void PersistantSave::LoadFromPersistant() {
    if (!PersistantSaveInstance::useLoad || !DataCashe::initialized() || !HaveDataFolder()) return;
    const std::size_t count = DataCashe::objectsToPersist().size();
    if (savedObjectHashes_.size() < count) savedObjectHashes_.resize(count);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            if (engine::DataAsset* asset = AssetAt(static_cast<int>(i))) {
                std::error_code ec;
                fs::create_directories(fs::path(GetPersistantPath(*asset)).parent_path(), ec);
            }
            if (!TryLoad(static_cast<int>(i))) SaveObjToPersistant(static_cast<int>(i));
        }
    } catch (const std::exception& error) {
        // The rest of the pass is dropped; the unreadable files stay until the next save.
        Debug::LogException(error, "PersistantSave.LoadFromPersistant");
    }
}

bool PersistantSave::TryLoad(int index) {
    engine::DataAsset* asset = AssetAt(index);
    if (asset == nullptr) return false;
    const std::string& key = DataCashe::key();
    const std::string hashPath = GetPersistantPathHash(*asset);

    const std::optional<std::string> hashText = SaveFile::Read(hashPath, key);
    if (!hashText) return false;
    int32_t stored = 0;
    try {
        stored = SaveDigest::ParseFileText(*hashText) ^ DataCashe::hashSalt();
    } catch (const std::invalid_argument& error) {
        throw SaveFileError("Cannot read " + hashPath + ": " + error.what());
    }

    std::optional<int32_t>& remembered = savedObjectHashes_[static_cast<std::size_t>(index)];
    if (remembered && *remembered == stored) {
        Debug::Log("[PS] Load not necessary for:\n " + asset->name());
        return true;
    }

    const std::optional<std::string> json = SaveFile::Read(GetPersistantPath(*asset), key);
    if (!json) return false;
    remembered = stored;
    if (SaveDigest::Of(*json) != stored) {
        Debug::LogError("[PS] Load failed. Invalid file:\n " + asset->name());
        return false;
    }

    // A text that fails half way must not leave the asset half overwritten.
    const std::string before = asset->ToJson();
    try {
        asset->FromJsonOverwrite(*json);
    } catch (const std::exception& error) {
        asset->FromJsonOverwrite(before);
        throw SaveFileError("Cannot read " + GetPersistantPath(*asset) + ": " + error.what());
    }
    Debug::Log("[PS] Load:\n " + asset->name());
    asset->OnLoadedFromSave();
    return true;
}

void PersistantSave::ResetForTests() {
    DataCashe::initialized_ = false;
    DataCashe::hashSalt_ = 0;
    DataCashe::key_.clear();
    DataCashe::inPersistantPath_.clear();
    DataCashe::objectsToPersist_.clear();
    savedObjectHashes_.clear();
}

}  // namespace Quarn::Utils::PersistantSave
