#pragma once
// Small file helpers for the backends. Whole files are replaced atomically (temporary file,
// flush, rename) so a crash in the middle of a write leaves the previous contents.

#include <cstddef>
#include <optional>
#include <string>

namespace services {

// The largest save or slot file the game reads. Anything bigger is damage (a record followed by
// garbage, a file replaced by something else), never a player's progress.
inline constexpr std::size_t kMaxStoredFileBytes = 16 * 1024 * 1024;

// One bounded read. A file that is not a regular file (a directory, a FIFO, a device such as
// /dev/zero behind a symlink) or is over `maxBytes` is refused without reading it, and nothing
// ever blocks: the file is opened non-blocking and checked before a byte is read.
struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;  // when Read
    std::string error;  // when Refused: a sentence naming the file and the reason
};
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxStoredFileBytes);

// The whole file, or nothing when it cannot be read or is larger than `maxBytes` (0: any size).
// `error`, when given, receives the reason for a file that exists but was not read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = 0, std::string* error = nullptr);

// Replaces the file's contents; creates the parent folders. On failure returns false and sets
// `error` (when given) to a line for the log.
bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);

// Appends one line (a newline is added) and flushes; creates the parent folders.
bool AppendLine(const std::string& path, const std::string& line);

// A path joined under a folder.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace services
