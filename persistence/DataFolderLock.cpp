/*
 * Keeps an exclusive flock on the folder's lock file through the descriptor in fd_, where -1 means
 * no lock and a move leaves the source at -1, so that one object closes it.
 */
#include "persistence/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace persistence {

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    fd_ = -1;
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // A holder that already has a lock answers true without looking at the folder named.
    if (held()) return true;
    std::error_code ec;
    // A folder that could not be created shows up as a failed open below, which supplies the
    // message.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in place of the lock file is refused,
    // never followed or waited on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno; EWOULDBLOCK means the lock is held elsewhere.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "another copy of the game is running on the data folder " + folder.string()
                                      : "cannot lock the data folder " + folder.string() + ": " + std::strerror(reason);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace persistence
