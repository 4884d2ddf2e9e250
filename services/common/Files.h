#pragma once
// Small file helpers for the backends. Whole files are replaced atomically (temporary file,
// flush, rename) so a crash in the middle of a write leaves the previous contents.

#include <cstddef>
#include <optional>
#include <string>

namespace services {

// The whole file, or nothing when it cannot be read or is larger than `maxBytes` (0: any size).
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = 0);

// Replaces the file's contents; creates the parent folders. On failure returns false and sets
// `error` (when given) to a line for the log.
bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);

// Appends one line (a newline is added) and flushes; creates the parent folders.
bool AppendLine(const std::string& path, const std::string& line);

// A path joined under a folder.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace services
