#include "persistence/PersistantSave.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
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

// How many kept-aside copies of one asset stay; older ones are removed.
constexpr std::size_t kKeptAsideCopies = 3;

bool OnDisk(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// "20250314T091502.123Z": sorts by time as text.
std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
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
    if (!data || !hash) {
        Debug::LogError("[PS] Saving failed. " + error);
        return false;
    }
    // Files that did not read are the player's, as far as anyone knows: kept, never overwritten.
    if (keepAside_.size() > static_cast<std::size_t>(index) && keepAside_[static_cast<std::size_t>(index)]) {
        if (!KeepAside(*asset)) return false;
        keepAside_[static_cast<std::size_t>(index)] = false;
    }
    if (!data->Commit(error)) {
        Debug::LogError("[PS] Saving failed. " + error);
        return false;
    }
    if (!hash->Commit(error)) {
        // The new data file is in place: the staged digest stays for the next load to finish.
        hash->Keep();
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
    if (keepAside_.size() < count) keepAside_.resize(count, false);
    // Each asset on its own: one whose files do not read leaves its neighbours to load.
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        engine::DataAsset* asset = AssetAt(index);
        if (asset) {
            std::error_code ec;
            fs::create_directories(fs::path(GetPersistantPath(*asset)).parent_path(), ec);
        }
        bool loaded = false;
        try {
            if (asset) FinishInterruptedSave(*asset);
            loaded = TryLoad(index);
        } catch (const std::exception& error) {
            // Unreadable: memory stays as it is, and the files stay until the next save keeps
            // them aside.
            Debug::LogError(std::string("[PS] Load failed. ") + error.what());
            savedObjectHashes_[i].reset();
            keepAside_[i] = true;
            continue;
        }
        if (loaded) {
            keepAside_[i] = false;
            continue;
        }
        // Missing, half missing or failing the digest: written again from memory, after whatever
        // was there is kept aside.
        if (asset && (OnDisk(GetPersistantPath(*asset)) || OnDisk(GetPersistantPathHash(*asset)))) keepAside_[i] = true;
        SaveObjToPersistant(index);
    }
}

void PersistantSave::FinishInterruptedSave(const engine::DataAsset& asset) {
    const fs::path dataPath = GetPersistantPath(asset);
    const fs::path hashPath = GetPersistantPathHash(asset);
    const fs::path stagedHash = StagedFile::TempPath(hashPath);
    if (!OnDisk(stagedHash) || !OnDisk(dataPath)) return;
    // A save renames the data file first and the digest second. A pair whose data file does not
    // match its digest, next to a staged digest that does match it, is a save stopped between
    // the two renames: the new data is complete, so the save is finished.
    const std::string& key = DataCashe::key();
    const std::optional<std::string> json = SaveFile::Read(dataPath, key);
    const std::optional<std::string> staged = SaveFile::Read(stagedHash, key);
    if (!json || !staged) return;
    const int32_t digest = SaveDigest::Of(*json);
    if ((SaveDigest::ParseFileText(*staged) ^ DataCashe::hashSalt()) != digest) return;
    try {
        if (const std::optional<std::string> current = SaveFile::Read(hashPath, key)) {
            if ((SaveDigest::ParseFileText(*current) ^ DataCashe::hashSalt()) == digest) return;  // already a pair
        }
    } catch (const std::exception&) {
        // An unreadable digest beside a staged one that matches: the staged one is the save's.
    }
    std::error_code ec;
    fs::rename(stagedHash, hashPath, ec);
    if (ec) {
        Debug::LogError("[PS] Cannot finish the interrupted save of " + asset.name() + ": " + ec.message());
        return;
    }
    SyncFolder(dataPath.parent_path());
    Debug::LogWarning("[PS] Finished the interrupted save of " + asset.name());
}

bool PersistantSave::KeepAside(const engine::DataAsset& asset) {
    const fs::path dataPath = GetPersistantPath(asset);
    const fs::path hashPath = GetPersistantPathHash(asset);
    const fs::path folder = dataPath.parent_path();
    const std::string prefix = dataPath.filename().string() + ".damaged-";
    std::error_code ec;
    fs::path aside = folder / (prefix + UtcStamp());
    for (int n = 2; OnDisk(aside); ++n) aside = folder / (prefix + UtcStamp() + "-" + std::to_string(n));
    fs::create_directory(aside, ec);
    for (const fs::path& file : {dataPath, hashPath}) {
        if (ec || !OnDisk(file)) continue;
        fs::rename(file, aside / file.filename(), ec);
    }
    if (ec) {
        Debug::LogError("[PS] Saving failed. " + asset.name() + " is not written: its unreadable save could not be kept aside in " +
                        aside.string() + ": " + ec.message());
        return false;
    }
    SyncFolder(folder);
    Debug::LogWarning("[PS] The unreadable save of " + asset.name() + " is kept aside as " + aside.string());

    std::vector<fs::path> kept;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) kept.push_back(it->path());
    }
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i + kKeptAsideCopies < kept.size(); ++i) {
        std::error_code ignored;
        fs::remove_all(kept[i], ignored);
    }
    return true;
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

static const engine::StaticReset resetStatics("PersistantSave", [] { PersistantSave::ResetForTests(); });

void PersistantSave::ResetForTests() {
    DataCashe::initialized_ = false;
    DataCashe::hashSalt_ = 0;
    DataCashe::key_.clear();
    DataCashe::inPersistantPath_.clear();
    DataCashe::objectsToPersist_.clear();
    savedObjectHashes_.clear();
    keepAside_.clear();
}

}  // namespace Quarn::Utils::PersistantSave
