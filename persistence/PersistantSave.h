#pragma once
// The local save files. Every asset of a fixed list (the player data, the settings, ...) is
// kept under <persistent data folder>/<inPersistantPath>/ as two files:
//
//   <name>.pso        the asset's JSON, enciphered with the text cipher, in the string record
//   <name>.pso.hash   the decimal text of (digest of that JSON XOR hashSalt), enciphered alike
//
// Each asset loads on its own, whatever its neighbours' files hold. Loading checks the digest:
// an asset whose files are missing or fail the check is written again from its state in memory
// ("[PS] Load failed. Invalid file:\n <name>" for a mismatch). A file that cannot be read at all
// (not a record, not Base64, the wrong key, a digest that is not a number, JSON that does not
// fit the asset, not a regular file, over 16 MiB) logs one error naming it, leaves that asset in
// memory as it was, and stays on disk until the next save.
//
// Nothing a player had is destroyed unseen: before a save replaces files that did not load
// (unreadable, mismatching, or one of the pair missing), the pair is moved into the folder
// "<name>.pso.damaged-<UTC time>" beside them, with one warning naming it; the newest three
// such folders per asset are kept.
//
// A save stopped between its two renames (the new data file in place, its digest still staged)
// is finished at the next load, so a crash at any instant leaves the old pair or the new one. A
// staged digest that belongs to no pair (empty or cut short by the crash) is dropped, and the
// pair beside it loads.
//
// Each save keeps the pair it replaces, when that pair read back well, as the previous
// generation "<name>.pso.prev" and "<name>.pso.hash.prev". At the first load of a run, a pair
// that does not read (damaged, mismatching, half missing, or holding values the game cannot
// have: DataAsset::OutOfRange) gives way to that previous generation, and the player is told
// (kFellBackNotice, through persistence/PlayerNotices.h). Only when no generation reads does
// the asset start anew, and then the player is told that (kStartedOverNotice). Later in a run
// memory is newer than any file, so a pair that stops reading is replaced from memory.
//
// An asset whose digest file holds the same digest as at its last load in this process is not
// read again ("[PS] Load not necessary for:\n <name>"); a save does not update that memory.
//
// A save takes a snapshot of every asset's JSON on the main thread and hands it to the save
// writer (SaveWriter.h), which does the ciphering and the disk work off the frame. Snapshots are
// written in the order they were taken, each after the one before. An asset whose text is the
// one its pair on disk already holds (last written or last loaded) is not written again. Each
// file is replaced atomically (see AtomicFile.h), both files of an asset are on disk before
// either replaces its old copy, and a failed write logs one error naming the file and leaves the
// previous files as they were. How a save went is told on the main thread, at the start of a
// later frame; a gain counts as kept once its save is told written.
//
// Loading reads on the main thread. A load asked for while the writer has work runs once the
// writer has told the last of it (the files being written are newer than what it would read);
// the rewrites a load asks for go through the writer like any save.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Debug.h"
#include "engine/i18n/Tr.h"
#include "persistence/SaveWriter.h"

namespace Quarn::Utils::PersistantSave {

class PersistantSave {
public:
    // The settings in force. They are taken from the first Init only and kept for the rest of
    // the process; `initialized` never goes back to false.
    class DataCashe {
    public:
        static void Init(int32_t hashSalt, std::string key, std::string inPersistantPath,
                         std::vector<engine::DataAsset*> objectsToPersist);

        static bool initialized() { return initialized_; }
        static void initialized(bool value) { initialized_ = value; }
        static int32_t hashSalt() { return hashSalt_; }
        static void hashSalt(int32_t value) { hashSalt_ = value; }
        static const std::string& key() { return key_; }
        static void key(std::string value) { key_ = std::move(value); }
        static const std::string& inPersistantPath() { return inPersistantPath_; }
        static void inPersistantPath(std::string value) { inPersistantPath_ = std::move(value); }
        static const std::vector<engine::DataAsset*>& objectsToPersist() { return objectsToPersist_; }
        static void objectsToPersist(std::vector<engine::DataAsset*> value) { objectsToPersist_ = std::move(value); }

    private:
        friend class PersistantSave;
        static inline bool initialized_ = false;
        static inline int32_t hashSalt_ = 0;
        static inline std::string key_;
        static inline std::string inPersistantPath_;
        static inline std::vector<engine::DataAsset*> objectsToPersist_;
    };

    static void Init(int32_t hashSalt, std::string key, std::string inPersistantPath,
                     std::vector<engine::DataAsset*> objectsToPersist);

    // Loads every asset of the list, in order. Does nothing unless
    // PersistantSaveInstance::useLoad and DataCashe::initialized are both set.
    static void LoadFromPersistant();
    // Saves every asset of the list; nothing before DataCashe::initialized. Returns once the
    // snapshot is taken; `onWritten` is told on the main thread whether every asset reached the
    // disk (before initialisation there is nowhere to write, which is not a failure, told at once).
    static void SaveToPersistant(std::function<void(bool written)> onWritten = {});
    static void SaveObjToPersistant(int index);

    // A save between two pieces of the caller's own disk work, all run by the writer in one go
    // and in this order: `before`, the save when `before` went through, `after` when the save
    // did. `done` is told on the main thread how far it got. For a purchase: its note, the
    // credit, its record.
    enum class SaveOutcome { Written, BeforeFailed, SaveFailed, AfterFailed };
    static void SaveToPersistantBetween(std::function<bool()> before, std::function<bool()> after,
                                        std::function<void(SaveOutcome)> done);

    // Disk work on other files kept beside the saves (the saved mission), run by the save writer
    // behind everything handed to it before; `done` is told on the main thread, like a save's.
    // The work takes what it needs with it: it runs off the frame.
    static void PostFileWork(SaveWriter::Work work, SaveWriter::Done done);

    // The quit's save: a save, then WaitForWrites.
    static bool SaveAndWait();
    // Waits until the writer has written and told everything handed to it. False when a save
    // failed since the last wait. For the end of the process, and tests; never for a frame.
    static bool WaitForWrites();
    // WaitForWrites, then ends the writer's thread, while the libraries it used are still up
    // (the end of the process; a later save starts a new writer).
    static bool EndWriter();
    // The writer has work not yet told.
    static bool Writing();
    // Replaces the writer (after the current one has finished its work): the main-loop writer
    // on a platform without threads.
    static void UseWriter(std::unique_ptr<SaveWriter> writer);

    // The notices are queued in English and translated where they are shown.
    static constexpr const char* kFellBackNotice =
        engine::i18n::Mark("Your last save could not be read; the one before it was loaded");
    static constexpr const char* kStartedOverNotice = engine::i18n::Mark("Your save could not be read; the game starts anew");

    // A copy of the asset as it is in memory, written as a pair of save files into the new
    // folder "<name>.pso.<label>-<UTC time>" beside its save (the newest three per label are
    // kept), where `realms save dump` reads it. For progress about to be replaced by other
    // progress (a cloud copy taken over). Gives the folder, or empty with an error logged.
    static std::string KeepCopyAside(const engine::DataAsset& asset, const std::string& label);
    // Bytes from outside kept beside the saves as "<name>-<UTC time>" (the newest three per
    // name are kept). Gives the file, or empty with an error logged.
    static std::string KeepBytesAside(const std::string& name, std::string_view bytes);

    static std::string GetPersistantPath(const engine::DataAsset& asset);
    static std::string GetPersistantPathHash(const engine::DataAsset& asset);

    // Per asset index, the digest read from its digest file at the last load that got that far.
    static const std::vector<std::optional<int32_t>>& savedObjectHashes() { return savedObjectHashes_; }

    // For tests: forgets the settings and the digest memory, as in a new process.
    static void ResetForTests();

private:
    // Loads one pair of files into the asset. Returns false when a file is missing or the
    // digest check fails; raises when a file cannot be read or its values cannot be the game's.
    // `useMemory`: an unchanged digest since the last load skips the read.
    static bool TryLoad(int index, const std::filesystem::path& dataPath, const std::filesystem::path& hashPath,
                        bool useMemory);
    // Renames a staged digest over the old one when it completes the pair with the data file;
    // drops one that completes no pair.
    static void FinishInterruptedSave(const engine::DataAsset& asset);
    // What a save hands to the writer: every asset's text as it was when the save was asked for.
    struct Snapshot {
        struct Entry {
            int index;
            std::string name;
            std::filesystem::path data, hash;
            std::string json;
        };
        std::vector<Entry> entries;
        std::string key;
        int32_t salt = 0;
        std::filesystem::path folder;
        bool complete = true;  // false when an entry of the list was missing
    };
    // The writer's log lines, told on the main thread with the outcome.
    struct Report {
        std::vector<std::pair<engine::LogType, std::string>> lines;
        SaveOutcome outcome = SaveOutcome::SaveFailed;
        void Add(engine::LogType type, std::string text) { lines.emplace_back(type, std::move(text)); }
    };
    enum class WriteResult { Written, Unchanged, Failed };

    // Every asset of the list, or only the one at `only` when it is not negative.
    static Snapshot TakeSnapshot(int only);
    static void SaveSnapshot(Snapshot snapshot, std::function<bool()> before, std::function<bool()> after,
                             std::function<void(SaveOutcome)> done);
    static void Post(SaveWriter::Work work, SaveWriter::Done done);
    static std::unique_ptr<SaveWriter> MakeDefaultWriter();
    // On the writer: writes the assets of a snapshot, one folder flush for all of them.
    static bool WriteSnapshot(const Snapshot& snapshot, Report& report);
    static WriteResult WriteEntry(const Snapshot::Entry& entry, const Snapshot& snapshot, Report& report);
    // Makes the pair on disk the previous generation (links, so the pair never goes missing).
    static void KeepPrevious(const std::string& name, const std::filesystem::path& dataPath,
                             const std::filesystem::path& hashPath, Report& report);
    // Moves the asset's files (with the previous generation's when `withPrevious`) into a new
    // "<name>.pso.damaged-<UTC time>" folder; false (with an error logged) when they could not be
    // moved, and then nothing may overwrite them.
    static bool KeepAside(const std::string& name, const std::filesystem::path& dataPath,
                          const std::filesystem::path& hashPath, bool withPrevious, Report& report);

    static inline std::unique_ptr<SaveWriter> writer_;
    static inline int writerProcess_ = 0;  // the process whose thread the writer holds
    static inline bool failedSinceWait_ = false;
    static inline bool loadWanted_ = false;  // a load waits for the writer to finish
    // Guards what the main thread's loads and the writer's saves both know of the files on
    // disk: keepAside_, goodOnDisk_ and lastWritten_.
    static inline std::mutex diskMutex_;

    static inline std::vector<std::optional<int32_t>> savedObjectHashes_;
    // Per asset index: files on disk that did not load and must be kept aside before a write.
    enum class Aside : uint8_t { None, Current, BothGenerations };
    static inline std::vector<Aside> keepAside_;
    // Per asset index: the pair on disk read back well or was written in this run.
    static inline std::vector<bool> goodOnDisk_;
    // Per asset index: the text the pair on disk holds, when it is known (written or loaded).
    static inline std::vector<std::optional<std::string>> lastWritten_;
    // Per asset index: this run has put the player's values (or a new player's) in memory.
    static inline std::vector<bool> loadedOnce_;
};

}  // namespace Quarn::Utils::PersistantSave
