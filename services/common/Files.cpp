/*
 * Whole-file reads, atomic replacement, line appends and path joining, each a thin layer over the
 * engine's file functions or std::filesystem.
 */
#include "services/common/Files.h"

#include <filesystem>
#include <system_error>

#include "engine/files/AtomicFile.h"

namespace services {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* error) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.outcome == FileRead::Outcome::Read) return std::move(read.bytes);
    // Missing files get their text here; other failures pass on the reader's own reason.
    if (error) *error = read.outcome == FileRead::Outcome::Missing ? path + " does not exist" : read.error;
    return std::nullopt;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
    std::string why;
    if (engine::files::WriteFileAtomically(fs::path(path), contents, why)) return true;
    if (error) *error = why;
    return false;
}

bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
    const fs::path target(path);
    std::error_code ec;
    // A bare file name has no parent to create. With `ec` nothing throws, and a folder that could
    // not be made surfaces as the append's failure.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    return engine::files::AppendToRegularFile(path, line + '\n', error);
}

// An absolute `name` replaces `folder`: "/a" joined with "/b" gives "/b".
std::string JoinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

}  // namespace services
