#pragma once
// Small file helpers for the backends, over the engine's file layer: bounded reads of regular
// files only, and whole files replaced atomically (temporary file, flush, rename) so a crash in
// the middle of a write leaves the previous contents.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/files/RegularFile.h"

namespace services {

using engine::files::FileRead;
using engine::files::kMaxStoredFileBytes;
using engine::files::ReadRegularFile;

// The whole file, or nothing when it cannot be read or is larger than `maxBytes` (0: any size).
// `error`, when given, receives the reason for a file that exists but was not read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = 0, std::string* error = nullptr);

// Replaces the file's contents; creates the parent folders. On failure returns false and sets
// `error` (when given) to a line for the log.
bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);

// Appends one line (a newline is added) to a regular file; creates the parent folders. A FIFO, a
// device or a folder in its place is refused, never waited on.
bool AppendLine(const std::string& path, const std::string& line, std::string* error = nullptr);

// A path joined under a folder.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace services
