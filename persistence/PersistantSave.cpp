#include "persistence/PersistantSave.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "persistence/AtomicFile.h"
#include "persistence/PersistantSaveInstance.h"
#include "persistence/PlayerNotices.h"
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

// The previous good generation of a pair, kept beside it.
fs::path Previous(const fs::path& file) { return fs::path(file.string() + ".prev"); }

// Replaces `to` by a second name of `from` (a copy where the file system has no links), so the
// file under `from` is never missing for an instant.
bool LinkOver(const fs::path& from, const fs::path& to, std::error_code& ec) {
    const fs::path fresh(to.string() + ".new");
    fs::remove(fresh, ec);
    ec.clear();
    fs::create_hard_link(from, fresh, ec);
    if (ec) {
        ec.clear();
        if (!fs::copy_file(from, fresh, fs::copy_options::overwrite_existing, ec)) return false;
    }
    fs::rename(fresh, to, ec);
    return !ec;
}

// Removes all but the newest kept-aside entries whose names start with `prefix`.
void KeepNewest(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    std::vector<fs::path> kept;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Not the staged files of an entry still being written.
        if (name.rfind(prefix, 0) == 0 && name.find(".tmp") == std::string::npos) kept.push_back(it->path());
    }
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i + kKeptAsideCopies < kept.size(); ++i) {
        std::error_code ignored;
        fs::remove_all(kept[i], ignored);
    }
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

PersistantSave::Snapshot PersistantSave::TakeSnapshot(int only) {
    Snapshot snapshot;
    snapshot.key = DataCashe::key();
    snapshot.salt = DataCashe::hashSalt();
    snapshot.folder = fs::path(engine::Application::persistentDataPath()) / DataCashe::inPersistantPath();
    const int count = static_cast<int>(DataCashe::objectsToPersist().size());
    for (int index = only < 0 ? 0 : only; index < (only < 0 ? count : only + 1); ++index) {
        engine::DataAsset* asset = AssetAt(index);
        if (asset == nullptr) {
            Debug::LogWarning("[PS] Saving failed. Object[" + std::to_string(index) + "] is null");
            snapshot.complete = false;
            continue;
        }
        snapshot.entries.push_back({index, asset->name(), GetPersistantPath(*asset), GetPersistantPathHash(*asset), asset->ToJson()});
    }
    return snapshot;
}

void PersistantSave::Post(SaveWriter::Work work, SaveWriter::Done done) {
    // A writer thread stays in the process that started it: a forked child starts its own.
    if (!writer_ || writerProcess_ != ::getpid()) {
        if (writer_) (void)writer_.release();
        writer_ = MakeDefaultWriter();
        writerProcess_ = ::getpid();
    }
    writer_->Post(std::move(work), std::move(done));
}

void PersistantSave::PostFileWork(SaveWriter::Work work, SaveWriter::Done done) { Post(std::move(work), std::move(done)); }

void PersistantSave::SaveSnapshot(Snapshot snapshot, std::function<bool()> before, std::function<bool()> after,
                                  std::function<void(SaveOutcome)> done) {
    auto report = std::make_shared<Report>();
    auto shared = std::make_shared<Snapshot>(std::move(snapshot));
    Post(
        [shared, report, before = std::move(before), after = std::move(after)] {
            if (before && !before()) {
                report->outcome = SaveOutcome::BeforeFailed;
                return false;
            }
            if (!WriteSnapshot(*shared, *report)) {
                report->outcome = SaveOutcome::SaveFailed;
                return false;
            }
            if (after && !after()) {
                report->outcome = SaveOutcome::AfterFailed;
                return false;
            }
            report->outcome = SaveOutcome::Written;
            return true;
        },
        [report, done = std::move(done)](bool) {
            for (const auto& [type, text] : report->lines) {
                if (type == engine::LogType::Error) Debug::LogError(text);
                else if (type == engine::LogType::Warning) Debug::LogWarning(text);
                else Debug::Log(text);
            }
            if (report->outcome != SaveOutcome::Written) failedSinceWait_ = true;
            if (done) done(report->outcome);
            if (loadWanted_ && !Writing()) {
                loadWanted_ = false;
                LoadFromPersistant();
            }
        });
}

void PersistantSave::SaveToPersistant(std::function<void(bool written)> onWritten) {
    if (!DataCashe::initialized()) {
        if (onWritten) onWritten(true);  // nowhere to write yet, which is not a failure
        return;
    }
    if (!HaveDataFolder()) {
        failedSinceWait_ = true;
        if (onWritten) onWritten(false);
        return;
    }
    Snapshot snapshot = TakeSnapshot(-1);
    const bool complete = snapshot.complete;
    SaveSnapshot(std::move(snapshot), {}, {}, [complete, onWritten = std::move(onWritten)](SaveOutcome outcome) {
        if (onWritten) onWritten(complete && outcome == SaveOutcome::Written);
    });
    if (!complete) failedSinceWait_ = true;
}

void PersistantSave::SaveToPersistantBetween(std::function<bool()> before, std::function<bool()> after,
                                             std::function<void(SaveOutcome)> done) {
    // Before initialisation there is nowhere to write the save, which is not a failure: the
    // caller's own work still runs, in its order.
    const bool initialized = DataCashe::initialized();
    if (initialized && !HaveDataFolder()) {
        failedSinceWait_ = true;
        if (done) done(SaveOutcome::SaveFailed);
        return;
    }
    SaveSnapshot(initialized ? TakeSnapshot(-1) : Snapshot{}, std::move(before), std::move(after), std::move(done));
}

void PersistantSave::SaveObjToPersistant(int index) {
    if (!HaveDataFolder()) return;
    SaveSnapshot(TakeSnapshot(index), {}, {}, {});
}

bool PersistantSave::SaveAndWait() {
    SaveToPersistant();
    return WaitForWrites();
}

bool PersistantSave::WaitForWrites() {
    if (writer_ && writerProcess_ == ::getpid()) writer_->Drain();
    const bool ok = !failedSinceWait_;
    failedSinceWait_ = false;
    return ok;
}

bool PersistantSave::EndWriter() {
    const bool ok = WaitForWrites();
    if (writerProcess_ != ::getpid()) (void)writer_.release();  // its thread is in the parent process
    writer_.reset();
    return ok;
}

bool PersistantSave::Writing() { return writer_ && writerProcess_ == ::getpid() && writer_->Busy(); }

void PersistantSave::UseWriter(std::unique_ptr<SaveWriter> writer) {
    if (writer_ && writerProcess_ == ::getpid()) writer_->Drain();
    writer_ = std::move(writer);
    writerProcess_ = ::getpid();
}

std::unique_ptr<SaveWriter> PersistantSave::MakeDefaultWriter() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return MakeMainLoopSaveWriter();
#else
    return MakeThreadSaveWriter();
#endif
}

bool PersistantSave::WriteSnapshot(const Snapshot& snapshot, Report& report) {
    bool wrote = false;
    bool all = true;
    for (const Snapshot::Entry& entry : snapshot.entries) {
        const WriteResult result = WriteEntry(entry, snapshot, report);
        wrote |= result == WriteResult::Written;
        all &= result != WriteResult::Failed;
    }
    if (wrote) SyncFolder(snapshot.folder);
    return all;
}

PersistantSave::WriteResult PersistantSave::WriteEntry(const Snapshot::Entry& entry, const Snapshot& snapshot,
                                                       Report& report) {
    const std::size_t i = static_cast<std::size_t>(entry.index);
    std::unique_lock lock(diskMutex_);
    if (keepAside_.size() <= i) keepAside_.resize(i + 1, Aside::None);
    if (goodOnDisk_.size() <= i) goodOnDisk_.resize(i + 1, false);
    if (lastWritten_.size() <= i) lastWritten_.resize(i + 1);
    // The pair on disk already holds this text: rewriting it would cost two flushes for nothing.
    if (keepAside_[i] == Aside::None && goodOnDisk_[i] && lastWritten_[i] == entry.json) return WriteResult::Unchanged;
    const Aside aside = keepAside_[i];
    const bool keepPrevious = goodOnDisk_[i];
    lock.unlock();

    const std::string dataBytes = SaveFile::Bytes(entry.json, snapshot.key);
    const std::string hashBytes = SaveFile::Bytes(SaveDigest::FileText(entry.json, snapshot.salt), snapshot.key);
    // Both files reach the disk before either replaces its old copy, which keeps the window in
    // which a crash could pair a new save with an old digest down to two renames.
    std::string error;
    std::optional<StagedFile> data = StagedFile::Stage(entry.data, dataBytes, error);
    std::optional<StagedFile> hash;
    if (data) hash = StagedFile::Stage(entry.hash, hashBytes, error);
    if (!data || !hash) {
        report.Add(engine::LogType::Error, "[PS] Saving failed. " + error);
        return WriteResult::Failed;
    }
    // Files that did not read are the player's, as far as anyone knows: kept, never overwritten.
    if (aside != Aside::None) {
        if (!KeepAside(entry.name, entry.data, entry.hash, aside == Aside::BothGenerations, report)) return WriteResult::Failed;
        lock.lock();
        keepAside_[i] = Aside::None;
        lock.unlock();
    } else if (keepPrevious) {
        // The pair about to be replaced read back well: it becomes the previous generation.
        KeepPrevious(entry.name, entry.data, entry.hash, report);
    }
    lock.lock();
    // From here the pair on disk is not known to be good until both renames went through.
    goodOnDisk_[i] = false;
    lastWritten_[i].reset();
    lock.unlock();
    if (!data->Commit(error)) {
        report.Add(engine::LogType::Error, "[PS] Saving failed. " + error);
        // The old pair is still in place and read well before: it stays the good one.
        lock.lock();
        goodOnDisk_[i] = keepPrevious;
        lock.unlock();
        return WriteResult::Failed;
    }
    if (!hash->Commit(error)) {
        // The new data file is in place: the staged digest stays for the next load to finish.
        hash->Keep();
        report.Add(engine::LogType::Error, "[PS] Saving failed. " + error);
        return WriteResult::Failed;
    }
    lock.lock();
    goodOnDisk_[i] = true;
    lastWritten_[i] = entry.json;
    lock.unlock();
    report.Add(engine::LogType::Log, "[PS] Save:\n " + entry.name);
    return WriteResult::Written;
}

void PersistantSave::LoadFromPersistant() {
    if (!PersistantSaveInstance::useLoad || !DataCashe::initialized() || !HaveDataFolder()) return;
    // Files still being written are newer than anything a load could read now: the load runs
    // once the writer has told the last of them.
    if (Writing()) {
        loadWanted_ = true;
        return;
    }
    // The rewrites this load asks for wait for it on the writer's side.
    std::lock_guard diskLock(diskMutex_);
    const std::size_t count = DataCashe::objectsToPersist().size();
    if (savedObjectHashes_.size() < count) savedObjectHashes_.resize(count);
    if (keepAside_.size() < count) keepAside_.resize(count, Aside::None);
    if (goodOnDisk_.size() < count) goodOnDisk_.resize(count, false);
    if (loadedOnce_.size() < count) loadedOnce_.resize(count, false);
    if (lastWritten_.size() < count) lastWritten_.resize(count);
    // Each asset on its own: one whose files do not read leaves its neighbours to load.
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        engine::DataAsset* asset = AssetAt(index);
        if (!asset) {
            SaveObjToPersistant(index);
            continue;
        }
        std::error_code ec;
        fs::create_directories(fs::path(GetPersistantPath(*asset)).parent_path(), ec);
        const fs::path dataPath = GetPersistantPath(*asset);
        const fs::path hashPath = GetPersistantPathHash(*asset);

        bool loaded = false;
        bool unreadable = false;
        try {
            FinishInterruptedSave(*asset);
            loaded = TryLoad(index, dataPath, hashPath, true);
        } catch (const std::exception& error) {
            Debug::LogError(std::string("[PS] Load failed. ") + error.what());
            savedObjectHashes_[i].reset();
            unreadable = true;
        }
        if (loaded) {
            keepAside_[i] = Aside::None;
            goodOnDisk_[i] = true;
            loadedOnce_[i] = true;
            continue;
        }
        const bool hadFiles = unreadable || OnDisk(dataPath) || OnDisk(hashPath);
        goodOnDisk_[i] = false;
        if (hadFiles && keepAside_[i] == Aside::None) keepAside_[i] = Aside::Current;

        // Before the player's progress is in memory, a pair that does not read gives way to the
        // generation before it. Later in the run memory is newer than any file, and stays.
        if (!loadedOnce_[i]) {
            const bool hadPrevious = OnDisk(Previous(dataPath)) || OnDisk(Previous(hashPath));
            bool fellBack = false;
            if (hadPrevious) {
                try {
                    fellBack = TryLoad(index, Previous(dataPath), Previous(hashPath), false);
                } catch (const std::exception& error) {
                    Debug::LogError(std::string("[PS] Load failed. ") + error.what());
                }
            }
            if (fellBack) {
                Debug::LogWarning("[PS] " + asset->name() + " is loaded from its previous save");
                persistence::PostNotice(kFellBackNotice);
                loadedOnce_[i] = true;
                SaveObjToPersistant(index);
                continue;
            }
            if (hadPrevious) keepAside_[i] = Aside::BothGenerations;
            if (hadFiles || hadPrevious) {
                Debug::LogWarning("[PS] No save of " + asset->name() + " could be read; it starts anew");
                persistence::PostNotice(kStartedOverNotice);
            }
            loadedOnce_[i] = true;
        }
        // Unreadable: memory stays as it is, and the files stay until the next save keeps them
        // aside. Missing, half missing or failing the digest: written again from memory, after
        // whatever was there is kept aside.
        if (!unreadable) SaveObjToPersistant(index);
    }
}

void PersistantSave::FinishInterruptedSave(const engine::DataAsset& asset) {
    const fs::path dataPath = GetPersistantPath(asset);
    const fs::path hashPath = GetPersistantPathHash(asset);
    const fs::path stagedHash = StagedFile::TempPath(hashPath);
    if (!OnDisk(stagedHash)) return;
    // A save renames the data file first and the digest second. A pair whose data file does not
    // match its digest, next to a staged digest that does match it, is a save stopped between
    // the two renames: the new data is complete, so the save is finished. Any other staged
    // digest (empty or cut short by a crash while it was written, or left from a save whose data
    // never replaced the old one) belongs to no pair on disk and is dropped.
    const std::string& key = DataCashe::key();
    auto drop = [&](const std::string& why) {
        std::error_code ec;
        fs::remove(stagedHash, ec);
        Debug::LogWarning("[PS] Dropped the staged digest of " + asset.name() + " (" + why + ")");
    };
    std::optional<int32_t> stagedDigest;
    try {
        if (const std::optional<std::string> staged = SaveFile::Read(stagedHash, key))
            stagedDigest = SaveDigest::ParseFileText(*staged) ^ DataCashe::hashSalt();
    } catch (const std::exception&) {
    }
    if (!stagedDigest) return drop("it does not read");
    std::optional<std::string> json;
    try {
        json = SaveFile::Read(dataPath, key);
    } catch (const std::exception&) {
        return drop("its data file does not read");  // the load keeps that pair aside
    }
    if (!json) return drop("no data file");
    const int32_t digest = SaveDigest::Of(*json);
    if (*stagedDigest != digest) return drop("it is not the data file's");
    try {
        if (const std::optional<std::string> current = SaveFile::Read(hashPath, key)) {
            if ((SaveDigest::ParseFileText(*current) ^ DataCashe::hashSalt()) == digest) return drop("already a pair");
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

void PersistantSave::KeepPrevious(const std::string& name, const fs::path& dataPath, const fs::path& hashPath,
                                  Report& report) {
    if (!OnDisk(dataPath) || !OnDisk(hashPath)) return;
    std::error_code ec;
    if (!LinkOver(dataPath, Previous(dataPath), ec) || !LinkOver(hashPath, Previous(hashPath), ec)) {
        // The save goes on: a missing previous generation costs only the fallback.
        report.Add(engine::LogType::Warning, "[PS] The previous save of " + name + " is not kept: " + ec.message());
    }
}

bool PersistantSave::KeepAside(const std::string& name, const fs::path& dataPath, const fs::path& hashPath,
                               bool withPrevious, Report& report) {
    const fs::path folder = dataPath.parent_path();
    const std::string prefix = dataPath.filename().string() + ".damaged-";
    std::error_code ec;
    fs::path aside = folder / (prefix + UtcStamp());
    for (int n = 2; OnDisk(aside); ++n) aside = folder / (prefix + UtcStamp() + "-" + std::to_string(n));
    fs::create_directory(aside, ec);
    std::vector<fs::path> files{dataPath, hashPath};
    if (withPrevious) files.insert(files.end(), {Previous(dataPath), Previous(hashPath)});
    for (const fs::path& file : files) {
        if (ec || !OnDisk(file)) continue;
        fs::rename(file, aside / file.filename(), ec);
    }
    if (ec) {
        report.Add(engine::LogType::Error, "[PS] Saving failed. " + name + " is not written: its unreadable save could not be kept aside in " +
                        aside.string() + ": " + ec.message());
        return false;
    }
    SyncFolder(folder);
    report.Add(engine::LogType::Warning, "[PS] The unreadable save of " + name + " is kept aside as " + aside.string());

    KeepNewest(folder, prefix);
    return true;
}

std::string PersistantSave::KeepCopyAside(const engine::DataAsset& asset, const std::string& label) {
    if (!DataCashe::initialized() || !HaveDataFolder()) return {};
    const fs::path dataPath = GetPersistantPath(asset);
    const fs::path folder = dataPath.parent_path();
    const std::string prefix = dataPath.filename().string() + "." + label + "-";
    fs::path aside = folder / (prefix + UtcStamp());
    for (int n = 2; OnDisk(aside); ++n) aside = folder / (prefix + UtcStamp() + "-" + std::to_string(n));
    const std::string json = asset.ToJson();
    const std::string& key = DataCashe::key();
    std::string error;
    if (!WriteFileAtomically(aside / dataPath.filename(), SaveFile::Bytes(json, key), error) ||
        !WriteFileAtomically(aside / (dataPath.filename().string() + ".hash"),
                             SaveFile::Bytes(SaveDigest::FileText(json, DataCashe::hashSalt()), key), error)) {
        Debug::LogError("[PS] Cannot keep a copy of " + asset.name() + ": " + error);
        return {};
    }
    SyncFolder(folder);
    KeepNewest(folder, prefix);
    return aside.string();
}

std::string PersistantSave::KeepBytesAside(const std::string& name, std::string_view bytes) {
    if (!DataCashe::initialized() || !HaveDataFolder()) return {};
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / DataCashe::inPersistantPath();
    const std::string prefix = name + "-";
    fs::path file = folder / (prefix + UtcStamp());
    for (int n = 2; OnDisk(file); ++n) file = folder / (prefix + UtcStamp() + "-" + std::to_string(n));
    std::string error;
    if (!WriteFileAtomically(file, bytes, error)) {
        Debug::LogError("[PS] Cannot keep " + name + ": " + error);
        return {};
    }
    SyncFolder(folder);
    KeepNewest(folder, prefix);
    return file.string();
}

bool PersistantSave::TryLoad(int index, const fs::path& dataPath, const fs::path& hashPathIn, bool useMemory) {
    engine::DataAsset* asset = AssetAt(index);
    if (asset == nullptr) return false;
    const std::string& key = DataCashe::key();
    const std::string hashPath = hashPathIn.string();

    const std::optional<std::string> hashText = SaveFile::Read(hashPath, key);
    if (!hashText) return false;
    int32_t stored = 0;
    try {
        stored = SaveDigest::ParseFileText(*hashText) ^ DataCashe::hashSalt();
    } catch (const std::invalid_argument& error) {
        throw SaveFileError("Cannot read " + hashPath + ": " + error.what());
    }

    std::optional<int32_t>& remembered = savedObjectHashes_[static_cast<std::size_t>(index)];
    if (useMemory && remembered && *remembered == stored) {
        Debug::Log("[PS] Load not necessary for:\n " + asset->name());
        return true;
    }

    const std::optional<std::string> json = SaveFile::Read(dataPath, key);
    if (!json) return false;
    remembered = stored;
    if (SaveDigest::Of(*json) != stored) {
        Debug::LogError("[PS] Load failed. Invalid file:\n " + asset->name());
        return false;
    }

    // A text that fails half way, or holds values the game cannot have, must not leave the
    // asset half overwritten.
    const std::string before = asset->ToJson();
    try {
        asset->FromJsonOverwrite(*json);
    } catch (const std::exception& error) {
        asset->FromJsonOverwrite(before);
        throw SaveFileError("Cannot read " + dataPath.string() + ": " + error.what());
    }
    if (const std::string fault = asset->OutOfRange(); !fault.empty()) {
        asset->FromJsonOverwrite(before);
        throw SaveFileError("Cannot use " + dataPath.string() + ": " + fault);
    }
    Debug::Log("[PS] Load:\n " + asset->name());
    // What the pair on disk holds, so that a save of the same text is not written again.
    if (useMemory) lastWritten_[static_cast<std::size_t>(index)] = *json;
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
    // Work already handed over still reaches the disk, as in a process that ends.
    if (writerProcess_ != ::getpid()) (void)writer_.release();  // its thread is in the parent process
    writer_.reset();
    writerProcess_ = 0;
    failedSinceWait_ = false;
    loadWanted_ = false;
    keepAside_.clear();
    goodOnDisk_.clear();
    lastWritten_.clear();
    loadedOnce_.clear();
}

}  // namespace Quarn::Utils::PersistantSave
