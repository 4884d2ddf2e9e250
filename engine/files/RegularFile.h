#pragma once
// Opening a file that came from outside the game (the data folder, a path on the command line)
// without trusting what it is. Every open is non-blocking and the type is checked on the open
// descriptor, so a FIFO cannot hang the start, /dev/zero cannot fill memory and a folder is named
// as one; every read stops at a bound.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::files {

// The largest save, slot or settings file the game reads. Anything bigger is damage (a record
// followed by garbage, a file replaced by something else), never a player's progress.
inline constexpr std::size_t kMaxStoredFileBytes = 16 * 1024 * 1024;

struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;  // when Read
    std::string error;  // when Refused: one sentence naming the file and the reason
};

// The whole file. A file that is not a regular file (a folder, a FIFO, a device, also behind a
// symlink) or is over `maxBytes` (0: no bound) is refused without reading a byte of it.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxStoredFileBytes);

// Appends `bytes` to a regular file, creating it (and not its folders) when missing. Anything
// else at the path is refused. False with `error` set (when given) when nothing or only part was
// written.
bool AppendToRegularFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Writes `bytes` to a path the user named on the command line (a picture), in place: created or
// emptied, every write and the close checked, so a full disk or /dev/full is an error rather than
// a silent empty file. Files the game keeps are replaced with WriteFileAtomically instead.
bool WriteNamedFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine::files
