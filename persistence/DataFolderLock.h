#pragma once
// One copy of the game per data folder. Two copies on the same saves would each write their own
// memory over the other's progress at every save, so the second one to start must not play:
// the copy that runs holds an exclusive lock (flock) on "<data folder>/.lock" for as long as it
// lives, and one that cannot take it is told which folder is in use.
//
// The lock goes with the holder (or with the process, however it ends: the system drops it), so
// a crash never leaves a folder locked.

#include <filesystem>
#include <string>

namespace persistence {

class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Takes the lock of `folder`, creating the folder when missing. False with one sentence in
    // `error` when another copy holds it, or when the lock file cannot be made; never waits.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    void Release();

    static constexpr const char* kFileName = ".lock";

private:
    int fd_ = -1;
};

}  // namespace persistence
