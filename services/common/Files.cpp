/*
 * Reads, replaces and appends to files, reporting failure through return values. ReadRegularFile
 * does the bounded read and tells a missing file from a refused one; ReadWholeFile reduces that to
 * an optional and a message. Writing goes either through a temporary file that is renamed over the
 * target or, for logs, straight onto the end.
 */
#include "services/common/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace services {

namespace fs = std::filesystem;

namespace {
bool EnsureParent(const fs::path& path) {
    std::error_code ec;
    // A bare file name has no parent and passes; a folder that already exists is not an error.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return !ec;
}
}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    auto refuse = [&](const std::string& why) {
        result.outcome = FileRead::Outcome::Refused;
        result.error = path + " " + why;
        return result;
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer. The type is checked on the open
    // descriptor, so a file swapped between a check and the open cannot slip through.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file is not a refusal: the result goes back untouched, without an error text.
        if (errno == ENOENT) return result;
        return refuse(std::string("cannot be opened: ") + std::strerror(errno));
    }
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse(std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refuse(S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    // A maxBytes of 0 means no limit.
    if (maxBytes != 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return refuse("is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB (" +
                      std::to_string(info.st_size) + " bytes)");
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        // The size is only a first guess, and the end is known when read returns 0. For a 10-byte
        // file the first read fills 10, the buffer grows to 4106, the next read returns 0 and the
        // string is cut back to 10.
        if (filled == bytes.size()) {
            // The file grew while being read: read on, but never past the bound.
            if (maxBytes != 0 && bytes.size() > maxBytes) return refuse("grew past the size limit while being read");
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            // A signal interrupted the read before it got data; try again.
            if (errno == EINTR) continue;
            return refuse(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    // Catches growth that fitted in the extra space: with a limit of 100, a file going from 100 to
    // 150 bytes passes the check in the loop and is refused here.
    if (maxBytes != 0 && bytes.size() > maxBytes) return refuse("grew past the size limit while being read");
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* error) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.outcome == FileRead::Outcome::Read) return std::move(read.bytes);
    if (error) *error = read.outcome == FileRead::Outcome::Missing ? path + " does not exist" : read.error;
    return std::nullopt;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
    const fs::path target(path);
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path;
        return false;
    };
    if (!EnsureParent(target)) return fail("cannot create the folder of");
    // Placed in the target's folder because rename cannot cross file systems; the process id keeps
    // two processes from sharing one temporary file.
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return fail("cannot write");
        const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
        // The data is synced before the rename, so the target's name is not moved to contents
        // still waiting to reach the disk.
        const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        // Closed even when writing failed, so the handle does not leak.
        const bool closed = std::fclose(f) == 0;
        if (!written || !flushed || !closed) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return fail("cannot write");
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail("cannot replace");
    }
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    if (!EnsureParent(fs::path(path))) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Pushes the buffered line out now, so a failed write shows in the stream state returned
    // below. A failed open shows there too.
    out.flush();
    return static_cast<bool>(out);
}

// An absolute name replaces the folder, and an empty folder leaves the name relative.
std::string JoinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

}  // namespace services
