/*
 * Checks that a data folder has one holder at a time, within a process and between processes. Real
 * child processes are forked, since a lock must also vanish when its holder is killed. Each test
 * works in a folder named after the process id, which the fixture removes before and after.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;
using persistence::DataFolderLock;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("realms_lock_" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(DataFolderLockTest, OneHolderPerFolderUntilItLetsGo) {
    DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Acquire(folder, error)) << error;
    EXPECT_TRUE(fs::exists(folder / DataFolderLock::kFileName));
    EXPECT_FALSE(second.Acquire(folder, error));
    EXPECT_EQ(error, "another copy of the game is running on the data folder " + folder.string());
    first.Release();
    EXPECT_TRUE(second.Acquire(folder, error)) << error;
}

TEST_F(DataFolderLockTest, AnotherProcessIsRefusedAndAKilledHolderLeavesNoLock) {
    DataFolderLock mine;
    std::string error;
    ASSERT_TRUE(mine.Acquire(folder, error)) << error;
    // The child answers through its exit code, 7 for a refusal, and leaves with _exit so that it
    // does not run the test framework's own exit steps a second time.
    const pid_t other = ::fork();
    if (other == 0) {
        DataFolderLock theirs;
        std::string why;
        ::_exit(theirs.Acquire(folder, why) ? 0 : 7);
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 7);

    mine.Release();
    const pid_t holder = ::fork();
    if (holder == 0) {
        DataFolderLock theirs;
        std::string why;
        while (!theirs.Acquire(folder, why)) ::usleep(500);
        ::pause();  // killed while it holds the lock
    }
    // Wait until the child holds it, then kill it as a crash would.
    DataFolderLock probe;
    // A probe that succeeds means the child has no lock yet, so it lets go at once and waits a
    // millisecond, for up to 2000 rounds.
    for (int i = 0; i < 2000; ++i) {
        if (!probe.Acquire(folder, error)) break;
        probe.Release();
        ::usleep(1000);
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(probe.Acquire(folder, error)) << error;
}

TEST_F(DataFolderLockTest, ALinkPlantedAsTheLockFileIsNotFollowed) {
    fs::create_directories(folder);
    // The target exists and can be opened, so a refusal shows that the link itself was rejected.
    fs::create_symlink("/dev/null", folder / DataFolderLock::kFileName);
    DataFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(folder, error));
    EXPECT_NE(error.find("cannot lock the data folder"), std::string::npos) << error;
}

}  // namespace
