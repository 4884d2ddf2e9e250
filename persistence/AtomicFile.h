#pragma once
// Replacing a file so that a crash, a power cut or a full disk in the middle never leaves it
// half written: the new bytes go to "<file>.tmp" in the same folder, are flushed to disk
// (fsync), and only then is the temporary file renamed over the old one. Until the rename the
// old file is untouched; the rename itself is atomic.
//
// A StagedFile is a written and flushed temporary file waiting for its rename, so that two
// files that belong together (a save and its digest) are both on disk before either replaces
// its old copy. A staged file that is never committed is removed.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quarn::Utils::PersistantSave {

class StagedFile {
public:
    // Creates the folder when missing, writes and flushes the temporary file. On failure gives
    // nothing and sets `error` to a sentence naming the file and the reason.
    static std::optional<StagedFile> Stage(const std::filesystem::path& target, std::string_view bytes, std::string& error);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    ~StagedFile();

    // Renames the temporary file over the target. On failure the target keeps its old bytes.
    bool Commit(std::string& error);

    const std::filesystem::path& target() const { return target_; }
    static std::filesystem::path TempPath(const std::filesystem::path& target);

    // For tests: runs before each rename, so a test can stop the process there as a crash would.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& target)> hook);

private:
    explicit StagedFile(std::filesystem::path target) : target_(std::move(target)) {}
    std::filesystem::path target_;
    bool pending_ = true;
};

// Stage and commit in one step; false with `error` set when the file keeps its old bytes.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// Flushes a folder's entries, so renames inside it survive a power cut.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace Quarn::Utils::PersistantSave
