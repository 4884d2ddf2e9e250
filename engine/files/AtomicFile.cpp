/*
 * Gets new bytes onto disk under a temporary name and then swaps them in with a rename. Stage and
 * WriteFileAtomically differ only in the temporary name they hand to StageAt, which returns a
 * StagedFile that owns the temporary file while pending_ is true. Commit or Keep ends that
 * ownership; otherwise the destructor or a move assignment deletes the file. Commit does not flush
 * the folder, so code that pairs Stage with Commit calls SyncFolder afterwards if the rename must
 * survive a power cut. One process-wide hook is consulted by both StageAt and Commit.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/StaticReset.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so other static initialisers can reach the hook
// whatever their order.
StagedFile::StepHook& Hook() {
    static StagedFile::StepHook hook;
    return hook;
}

bool StepAllowed(CommitStep step, const fs::path& target) {
    const auto& hook = Hook();
    return !hook || hook(step, target);
}

std::string Reason(int code) { return std::strerror(code); }

// write may take only part of the buffer: if it takes 6 of 10 bytes, the loop goes round again
// with the last 4. On false, errno still holds write's reason, which StageAt reads next.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

// The suffix follows the whole name, so "save.json" gives "save.json.tmp". Staying in the target's
// folder keeps the rename within one file system.
fs::path StagedFile::TempPath(const fs::path& target) {
    fs::path temp = target;
    temp += ".tmp";
    return temp;
}

static const engine::StaticReset resetStatics("StagedFile.hook", [] { StagedFile::SetStepHook(nullptr); });

void StagedFile::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

std::optional<StagedFile> StagedFile::Stage(const fs::path& target, std::string_view bytes, std::string& error,
                                            unsigned mode) {
    return StageAt(target, TempPath(target), bytes, error, mode);
}

std::optional<StagedFile> StagedFile::StageAt(const fs::path& target, fs::path temp, std::string_view bytes,
                                              std::string& error, unsigned mode) {
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "Cannot create the folder of " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    // A leftover temporary file is removed rather than truncated, so the new one gets `mode`.
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if the name has reappeared since the unlink, so the bytes go only
    // into a newly created file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(mode));
    if (fd < 0) {
        error = "Cannot write " + target.string() + ": " + Reason(errno);
        return std::nullopt;
    }
    // A short write (disk full) or a failed flush leaves only the temporary file damaged.
    bool ok = WriteAll(fd, bytes);
    // Saved at once, because the close and unlink below may overwrite errno.
    int code = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    // Runs after the close, so a test stopping here finds a complete temporary file. A refusal has
    // no errno of its own, so EIO stands for it.
    if (ok && !StepAllowed(CommitStep::Staged, target)) {
        ok = false;
        code = EIO;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "Cannot write " + target.string() + ": " + Reason(code);
        return std::nullopt;
    }
    return StagedFile(target, std::move(temp));
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), pending_(other.pending_) {
    // Only one object may own the temporary file; otherwise the moved-from destructor would delete
    // it before the commit.
    other.pending_ = false;
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        if (pending_) ::unlink(temp_.c_str());
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        pending_ = other.pending_;
        other.pending_ = false;
    }
    return *this;
}

StagedFile::~StagedFile() {
    if (pending_) ::unlink(temp_.c_str());
}

bool StagedFile::Commit(std::string& error) {
    const fs::path& temp = temp_;
    // When the hook refuses, the rename is not tried and errno means nothing, hence EIO in the
    // message.
    const bool allowed = StepAllowed(CommitStep::BeforeRename, target_);
    if (!allowed || ::rename(temp.c_str(), target_.c_str()) != 0) {
        error = "Cannot replace " + target_.string() + ": " + Reason(allowed ? errno : EIO);
        return false;  // the destructor removes the temporary file unless it is kept
    }
    pending_ = false;
    StepAllowed(CommitStep::Renamed, target_);
    return true;
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::string& error, unsigned mode) {
    fs::path temp = StagedFile::TempPath(target);
    // For process 4321, "save.json" is staged as "save.json.tmp4321".
    temp += std::to_string(::getpid());
    std::optional<StagedFile> staged = StagedFile::StageAt(target, std::move(temp), bytes, error, mode);
    if (!staged || !staged->Commit(error)) return false;
    SyncFolder(target.parent_path());
    return true;
}

void SyncFolder(const fs::path& folder) {
    // A target without a folder part has an empty parent path, which stands for the current
    // folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // best effort: the files themselves are already on disk
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine::files
