// The game's log file: every entry lands in it, whatever stderr shows, and a folder keeps the
// newest three runs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/LogFile.h"

namespace {

namespace fs = std::filesystem;

// Runs engine::OpenLogFile and engine::Debug against a temporary folder named after the process
// id. The log file and the stderr switch belong to Debug itself, not to the fixture, so they
// outlast a case and TearDown has to put them back. SetUp removes the folder, which leaves
// OpenLogFile to create it unless the case does so first.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("realms_log_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        // Detached before the folder goes, so that later entries are not sent to a deleted file.
        engine::Debug::SetLogFile(nullptr);
        engine::Debug::SetPlainToStderr(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(LogFileTest, EveryEntryGoesToTheFileWhileStderrShowsOnlyWarningsAndErrors) {
    const fs::path file = engine::OpenLogFile(dir);
    ASSERT_FALSE(file.empty());
    engine::Debug::SetPlainToStderr(false);
    testing::internal::CaptureStderr();
    engine::Debug::Log("[Test] a plain line");
    engine::Debug::LogWarning("[Test] a warning");
    engine::Debug::LogError("[Test] an error");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "warning: [Test] a warning\nerror: [Test] an error\n");
    // Read while the log is still open, so the entries must have reached the file by now.
    const std::string logged = Read(file);
    // The leading space stands for whatever the file puts before an entry, which is why the text
    // is searched for and not compared whole.
    for (const char* line : {" [Test] a plain line\n", " warning: [Test] a warning\n", " error: [Test] an error\n"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << " in " << logged;
}

TEST_F(LogFileTest, AFolderKeepsTheNewestThreeRunsAndLeavesOtherFilesAlone) {
    fs::create_directories(dir);
    // The three runs are created together, so only their names tell their age reliably. With the
    // new run there are four, and the oldest has to go.
    for (const char* old : {"realms-20250101-000000-1.log", "realms-20260101-000000-1.log", "realms-20260601-000000-1.log",
                            "notes.txt"})
        std::ofstream(dir / old) << "old\n";
    const fs::path file = engine::OpenLogFile(dir);
    ASSERT_FALSE(file.empty());
    EXPECT_FALSE(fs::exists(dir / "realms-20250101-000000-1.log"));
    EXPECT_TRUE(fs::exists(dir / "realms-20260101-000000-1.log"));
    EXPECT_TRUE(fs::exists(dir / "realms-20260601-000000-1.log"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(LogFileTest, TheStateFolderFollowsXdgStateHomeThenHome) {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Copied, because the setenv below may invalidate the pointer that getenv gave.
    const std::string saved = state ? state : "";
    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(engine::LogFolder(), fs::path("/somewhere/state/realms"));
    ::unsetenv("XDG_STATE_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(engine::LogFolder(), fs::path(home) / ".local/state/realms");
    }
    if (state) ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
}

}  // namespace
