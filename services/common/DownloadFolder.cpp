// The desktop's backend of FileTransfer: the player's download folder. An offered file is
// written on a thread of its own (the write is flushed to the disk before it is renamed into
// place, and no frame waits on that); offers are written one after the other, so that a second
// export never takes the first one's name.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "services/common/Deliver.h"
#include "services/common/FileTransfer.h"
#include "services/common/Files.h"
#include "services/common/Worker.h"

namespace services {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// XDG_DOWNLOAD_DIR="$HOME/Downloads" in user-dirs.dirs, with $HOME put in.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return {};
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOWNLOAD_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The file names the home folder itself ("$HOME/") when the player has no download folder.
        if (!value.empty() && value.front() == '/' && WithoutTrailingSlash(value) != WithoutTrailingSlash(home)) return value;
    }
    return {};
}

class DownloadFolderTransfer final : public FileTransfer {
public:
    void Offer(const std::string& name, std::string_view bytes, std::function<void(OfferedFile)> done) override {
        // The folder is read from the environment here, on the main thread.
        worker_.Post([name, bytes = std::string(bytes), folder = DownloadFolder(), done = std::move(done), life = worker_.token()] {
            OfferedFile result = Write(folder, name, bytes);
            DeliverOnMain(life, "FileTransfer::Offer", [done, result = std::move(result)] {
                if (done) done(result);
            });
        });
    }

    static OfferedFile Write(const std::string& folder, const std::string& name, const std::string& bytes) {
        OfferedFile result;
        std::error_code ec;
        if (folder.empty()) {
            result.error = "no download folder: neither XDG_DOWNLOAD_DIR nor HOME is set";
        } else if (fs::create_directories(folder, ec); ec) {
            result.error = "cannot make the folder " + folder + ": " + ec.message();
        } else {
            // Never over an earlier file: a second export of the same minute gets a number.
            const fs::path wanted(name);
            fs::path file = fs::path(folder) / wanted;
            for (int n = 2; fs::exists(fs::symlink_status(file, ec)); ++n)
                file = fs::path(folder) / (wanted.stem().string() + "-" + std::to_string(n) + wanted.extension().string());
            result.ok = WriteFileAtomic(file.string(), bytes, &result.error);
            if (result.ok) result.where = file.string();
        }
        return result;
    }

    void Take(const std::string& prefix, const std::string& extension, std::size_t maxBytes,
              std::function<void(TakenFile)> done) override {
        TakenFile result;
        const std::string folder = DownloadFolder();
        std::error_code ec;
        fs::path newest;
        fs::file_time_type newestTime{};
        if (!folder.empty()) {
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string file = it->path().filename().string();
                if (file.size() < prefix.size() + extension.size() || file.rfind(prefix, 0) != 0 ||
                    file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
                    continue;
                std::error_code timeError;
                const auto time = fs::last_write_time(it->path(), timeError);
                if (!timeError && (newest.empty() || time > newestTime)) newest = it->path(), newestTime = time;
            }
        }
        if (!newest.empty()) {
            result.name = newest.string();
            FileRead read = ReadRegularFile(result.name, maxBytes);
            result.ok = read.outcome == FileRead::Outcome::Read;
            if (result.ok) result.bytes = std::move(read.bytes);
            else result.error = read.error.empty() ? result.name + " cannot be read" : read.error;
        }
        if (done) done(std::move(result));
    }

    bool UsesDownloadFolder() const override { return true; }

private:
    Worker worker_{"downloads"};  // its token is what a late answer asks after
};

}  // namespace

std::string DownloadFolder() {
    if (std::string folder = Env("XDG_DOWNLOAD_DIR"); !folder.empty()) return folder;
    const std::string home = Env("HOME");
    if (std::string folder = FromUserDirs(home); !folder.empty()) return folder;
    return home.empty() ? std::string() : home + "/Downloads";
}

std::unique_ptr<FileTransfer> MakePlatformFileTransfer() { return std::make_unique<DownloadFolderTransfer>(); }

}  // namespace services
