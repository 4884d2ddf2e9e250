// The desktop's file transfer: which folder is the player's download folder, and the files
// offered into it and taken from it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "services/common/FileTransfer.h"
#include "tests/services/ServiceFixture.h"

namespace {

namespace fs = std::filesystem;
using services::FileTransfer;

// Sets an environment variable (or unsets it) for one test, and puts it back.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class FileTransferTest : public services::testing::ServiceTest {
protected:
    fs::path Dir(const std::string& name) {
        const fs::path dir = dataDir / name;
        fs::create_directories(dir);
        return dir;
    }
};

TEST_F(FileTransferTest, TheDownloadFolderComesFromTheEnvironmentTheUserDirsOrHome) {
    const fs::path home = Dir("home"), config = Dir("config");
    const struct {
        const char* what;
        std::optional<std::string> env;
        std::string userDirs;  // the line of user-dirs.dirs, or empty for no file
        fs::path expected;
    } cases[] = {
        {"the variable", (dataDir / "here").string(), "XDG_DOWNLOAD_DIR=\"$HOME/Dl\"", dataDir / "here"},
        {"user-dirs.dirs with $HOME", std::nullopt, "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"", home / "Téléchargements"},
        {"user-dirs.dirs with a path", std::nullopt, "XDG_DOWNLOAD_DIR=\"/srv/dl\"", "/srv/dl"},
        {"user-dirs.dirs naming home itself", std::nullopt, "XDG_DOWNLOAD_DIR=\"$HOME/\"", home / "Downloads"},
        {"no user-dirs.dirs", std::nullopt, "", home / "Downloads"},
    };
    const EnvVar setHome("HOME", home.string()), setConfig("XDG_CONFIG_HOME", config.string());
    for (const auto& c : cases) {
        const EnvVar setDownloads("XDG_DOWNLOAD_DIR", c.env);
        fs::remove(config / "user-dirs.dirs");
        if (!c.userDirs.empty()) std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << c.userDirs << "\n";
        EXPECT_EQ(fs::path(services::DownloadFolder()), c.expected) << c.what;
    }
}

TEST_F(FileTransferTest, AnOfferNeverReplacesAFileAndATakeFindsTheNewestMatchingFile) {
    const fs::path downloads = dataDir / "Downloads";  // made by the first offer
    const EnvVar setDownloads("XDG_DOWNLOAD_DIR", downloads.string());
    FileTransfer& transfer = FileTransfer::Instance();
    ASSERT_TRUE(transfer.UsesDownloadFolder());

    services::TakenFile taken;
    const auto take = [&] {
        taken = {};
        transfer.Take("save-", ".kept", 1024, [&](services::TakenFile t) { taken = std::move(t); });
    };
    take();
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(taken.error, "") << "no such file is not an error";

    // Both offered in one frame: written off the frame, one after the other, and told later.
    std::vector<std::string> where;
    for (const char* bytes : {"first", "second"})
        transfer.Offer("save-1.kept", bytes, [&](services::OfferedFile f) {
            ASSERT_TRUE(f.ok) << f.error;
            where.push_back(f.where);
        });
    EXPECT_TRUE(where.empty()) << "told at a later frame, not inside the call";
    ASSERT_TRUE(PumpUntil([&] { return where.size() == 2; }));
    ASSERT_EQ(where, (std::vector<std::string>{(downloads / "save-1.kept").string(), (downloads / "save-1-2.kept").string()}));

    // Newest of the matching names wins; other names are not looked at, however new.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(downloads / "save-1.kept", now + std::chrono::seconds(10));
    std::ofstream(downloads / "other.kept") << "no";
    std::ofstream(downloads / "save-9.txt") << "no";
    fs::last_write_time(downloads / "other.kept", now + std::chrono::seconds(20));
    fs::last_write_time(downloads / "save-9.txt", now + std::chrono::seconds(20));
    take();
    EXPECT_TRUE(taken.ok);
    EXPECT_EQ(taken.name, (downloads / "save-1.kept").string());
    EXPECT_EQ(taken.bytes, "first");

    // A newer one that is a FIFO or too large is refused with its reason, never waited on.
    ASSERT_EQ(::mkfifo((downloads / "save-2.kept").c_str(), 0644), 0);
    fs::last_write_time(downloads / "save-2.kept", now + std::chrono::seconds(30));
    take();
    EXPECT_FALSE(taken.ok);
    EXPECT_NE(taken.error, "");
    fs::remove(downloads / "save-2.kept");
    std::ofstream(downloads / "save-3.kept") << std::string(2048, 'x');
    fs::last_write_time(downloads / "save-3.kept", now + std::chrono::seconds(40));
    take();
    EXPECT_FALSE(taken.ok);
    EXPECT_NE(taken.error, "");
}

}  // namespace
