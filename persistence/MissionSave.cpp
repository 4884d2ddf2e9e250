#include "persistence/MissionSave.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "persistence/AtomicFile.h"
#include "persistence/PersistantSave.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"

namespace Quarn::Utils::PersistantSave {

namespace fs = std::filesystem;
using engine::Debug;
using Cache = PersistantSave::DataCashe;

namespace {
fs::path Folder() { return fs::path(engine::Application::persistentDataPath()) / Cache::inPersistantPath(); }
}  // namespace

bool MissionSave::Available() { return Cache::initialized() && !engine::Application::persistentDataPath().empty(); }

fs::path MissionSave::DataPath() { return Folder() / (std::string(kName) + ".pso"); }
fs::path MissionSave::HashPath() { return Folder() / (std::string(kName) + ".pso.hash"); }

bool MissionSave::Write(std::string_view json) {
    if (!Available()) return false;
    const std::string& key = Cache::key();
    std::string error;
    std::optional<StagedFile> data = StagedFile::Stage(DataPath(), SaveFile::Bytes(json, key), error);
    std::optional<StagedFile> hash;
    if (data) hash = StagedFile::Stage(HashPath(), SaveFile::Bytes(SaveDigest::FileText(json, Cache::hashSalt()), key), error);
    if (!data || !hash || !data->Commit(error) || !hash->Commit(error)) {
        Debug::LogError("[PS] The mission is not saved. " + error);
        return false;
    }
    return true;
}

std::optional<std::string> MissionSave::Read(std::string& fault) {
    fault.clear();
    if (!Available()) return std::nullopt;
    std::error_code ec;
    const bool haveData = fs::exists(DataPath(), ec), haveHash = fs::exists(HashPath(), ec);
    if (!haveData && !haveHash) return std::nullopt;
    try {
        const std::string& key = Cache::key();
        const std::optional<std::string> hashText = SaveFile::Read(HashPath(), key);
        const std::optional<std::string> json = SaveFile::Read(DataPath(), key);
        if (!hashText || !json) {
            fault = "half of the pair is missing";
            return std::nullopt;
        }
        if ((SaveDigest::ParseFileText(*hashText) ^ Cache::hashSalt()) != SaveDigest::Of(*json)) {
            fault = "the digest does not match";
            return std::nullopt;
        }
        return json;
    } catch (const std::exception& e) {
        fault = e.what();
        return std::nullopt;
    }
}

void MissionSave::KeepAside(const std::string& why) {
    if (!Available()) return;
    std::string kept;
    for (const fs::path& file : {DataPath(), HashPath()}) {
        std::string error;
        const std::optional<std::string> bytes = [&]() -> std::optional<std::string> {
            try {
                return SaveFile::ReadBytes(file);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }();
        if (!bytes) continue;
        const std::string aside = PersistantSave::KeepBytesAside(file.filename().string() + ".damaged", *bytes);
        if (aside.empty()) return;  // not kept: it stays where it is
        if (kept.empty()) kept = aside;
    }
    Remove();
    Debug::LogWarning("[PS] The saved mission cannot be continued (" + why + "); it is kept aside as " + kept);
}

void MissionSave::Remove() {
    if (!Available()) return;
    std::error_code ec;
    fs::remove(DataPath(), ec);
    fs::remove(HashPath(), ec);
    SyncFolder(Folder());
}

}  // namespace Quarn::Utils::PersistantSave
