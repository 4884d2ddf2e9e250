#pragma once
// Replacing a file so that a crash, a power cut or a full disk in the middle never leaves it
// half written: the new bytes go to a temporary file beside it ("<file>.tmp"), are flushed to disk
// (fsync), and only then is the temporary file renamed over the old one. Until the rename the
// old file is untouched; the rename itself is atomic.
//
// A StagedFile is a written and flushed temporary file waiting for its rename, so that two
// files that belong together (a save and its digest) are both on disk before either replaces
// its old copy. A staged file that is never committed is removed, unless it is kept: when the
// first file of a pair has replaced its old copy and the second rename fails, the second stays
// staged so that the next load can finish the pair (the save files do this).
//
// This is the game's one way of replacing a file: saves, cloud slots, the store's ledger and
// keys, achievements.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The steps of writing one file, in order, for the fault-injection hook below.
enum class CommitStep {
    Staged,        // the temporary file is written and flushed
    BeforeRename,  // about to rename it over the target
    Renamed,       // the target holds the new bytes
};

class StagedFile {
public:
    // Creates the folder when missing, writes and flushes the temporary file, created afresh with
    // `mode` (so a private file is never readable by others, not even while it is written). On
    // failure gives nothing and sets `error` to a sentence naming the file and the reason.
    static std::optional<StagedFile> Stage(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                                           unsigned mode = 0644);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    ~StagedFile();

    // Renames the temporary file over the target. On failure the target keeps its old bytes.
    bool Commit(std::string& error);

    // Leaves the temporary file on disk uncommitted.
    void Keep() { pending_ = false; }

    const std::filesystem::path& target() const { return target_; }
    static std::filesystem::path TempPath(const std::filesystem::path& target);

    // For tests: runs at each step of every file's write, so a test can stop the process there
    // as a crash would, or return false to make that step fail (Staged: the write fails;
    // BeforeRename: the rename fails; Renamed: ignored). An empty hook removes it.
    using StepHook = std::function<bool(CommitStep step, const std::filesystem::path& target)>;
    static void SetStepHook(StepHook hook);

private:
    StagedFile(std::filesystem::path target, std::filesystem::path temp) : target_(std::move(target)), temp_(std::move(temp)) {}
    static std::optional<StagedFile> StageAt(const std::filesystem::path& target, std::filesystem::path temp,
                                             std::string_view bytes, std::string& error, unsigned mode);
    friend bool WriteFileAtomically(const std::filesystem::path&, std::string_view, std::string&, unsigned);
    std::filesystem::path target_;
    std::filesystem::path temp_;
    bool pending_ = true;
};

// Stage and commit in one step; false with `error` set when the file keeps its old bytes. The
// temporary file's name carries the process id, so two copies of the game writing one shared
// folder (a cloud folder) never write into each other's temporary file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                         unsigned mode = 0644);

// Flushes a folder's entries, so renames inside it survive a power cut.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::files
