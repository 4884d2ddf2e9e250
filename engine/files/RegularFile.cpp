/*
 * Reads, appends to and overwrites files by path, turning each failure into a sentence that names
 * the path. Reading and appending share a pattern: a Descriptor closes the file on every return,
 * and NotRegular examines what was opened before any byte is transferred. WriteNamedFile skips
 * that type check and handles its descriptor by hand, because it has to report a failing close.
 */
#include "engine/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine::files {

namespace {

// Closes on scope exit and ignores the result. A copy would close the same descriptor twice, so
// keep it a local variable.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// What is wrong with the open file for reading or appending, or empty when it is a regular file.
std::string NotRegular(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::string("cannot be examined: ") + std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    return {};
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
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        // The outcome is still Missing here, with no error text, so callers can tell an absent
        // file from a refused one. A symlink whose target is gone also ends here.
        if (errno == ENOENT) return result;
        if (errno == EISDIR) return refuse("is a folder, not a file");
        return refuse(std::string("cannot be opened: ") + std::strerror(errno));
    }
    if (const std::string why = NotRegular(file.fd); !why.empty()) return refuse(why);
    struct stat info {};
    ::fstat(file.fd, &info);
    // Checked before the buffer is allocated, so an oversized file costs no memory. A bound of
    // 16777216 is shown as "16 MiB", one of 1000 as "1000 bytes".
    if (maxBytes != 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        constexpr std::size_t kMiB = 1024 * 1024;
        const std::string bound = maxBytes % kMiB == 0 ? std::to_string(maxBytes / kMiB) + " MiB" : std::to_string(maxBytes) + " bytes";
        return refuse("is larger than " + bound + " (" + std::to_string(info.st_size) + " bytes)");
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // Only a read of 0 bytes proves the end. A 100-byte file fills its buffer, which grows to
    // 4196; the next read gives 0 and the buffer is cut back to 100.
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while being read: read on, but never past the bound.
            if (maxBytes != 0 && bytes.size() > maxBytes) return refuse("grew past the size limit while being read");
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    // Catches growth that ended inside the spare room: with a bound of 1000, a file growing from
    // 900 to 1200 bytes fits the 4996-byte buffer and never reaches the check in the loop.
    if (maxBytes != 0 && bytes.size() > maxBytes) return refuse("grew past the size limit while being read");
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool AppendToRegularFile(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + " " + why;
        return false;
    };
    // O_APPEND puts each write at the current end of the file, even if another process has added
    // to it meanwhile.
    Descriptor file{::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644)};
    if (file.fd < 0) {
        if (errno == EISDIR) return fail("is a folder, not a file");
        if (errno == ENXIO) return fail("is not a regular file");  // a FIFO nobody reads, a socket
        return fail(std::string("cannot be opened: ") + std::strerror(errno));
    }
    if (const std::string why = NotRegular(file.fd); !why.empty()) return fail(why);
    while (!bytes.empty()) {
        const ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(std::string("cannot be written: ") + std::strerror(errno));
        }
        // Bytes already appended stay in the file if a later write fails.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteNamedFile(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write " + path + ": " + why;
        return false;
    };
    // O_TRUNC discards the old contents at the open, so a later failure leaves an empty or partial
    // file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, since retrying it could loop forever.
        if (n <= 0) {
            // The reason is copied before close can change errno.
            const std::string why = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return fail(why);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) return fail(std::strerror(errno));
    return true;
}

}  // namespace engine::files
