#pragma once
// Files handed between the game and the player, outside the data folder: a file the game
// offers (a download) and a file the player gives it (an upload). One interface, a backend per
// platform:
//   - the desktop (common/DownloadFolder.cpp): offered files are written into the player's
//     download folder (XDG_DOWNLOAD_DIR, from the environment or user-dirs.dirs, else
//     ~/Downloads); the file taken is the newest there whose name starts and ends as asked;
//   - the browser (web/FileTransfer.cpp): a download through a Blob link, and the page's file
//     input.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services {

struct OfferedFile {
    bool ok = false;
    std::string where;  // the file's path on the desktop; empty in a browser (its downloads)
    std::string error;  // when not ok: one line for the log
};

struct TakenFile {
    bool ok = false;
    std::string name;   // the file's name, or its path on the desktop
    std::string bytes;
    std::string error;  // when not ok: one line for the log (empty: no such file found)
};

class FileTransfer {
public:
    virtual ~FileTransfer() = default;

    // Offers `bytes` as a file named `name`; `done` is told how it went, on the main thread, at
    // the start of a later frame (the desktop writes the file off the frame).
    virtual void Offer(const std::string& name, std::string_view bytes, std::function<void(OfferedFile)> done) = 0;
    // Takes a file from the player, one whose name starts with `prefix` and ends with
    // `extension`, at most `maxBytes` long; `done` is told on the main thread. In a browser it
    // is told only once the player has picked a file (never when they cancel).
    virtual void Take(const std::string& prefix, const std::string& extension, std::size_t maxBytes,
                      std::function<void(TakenFile)> done) = 0;
    // Whether files go to the player's download folder on this platform (the desktop): the
    // screens then say where, since there is no browser to show it.
    virtual bool UsesDownloadFolder() const = 0;

    // The backend in use: the platform's, unless a test installed its own.
    static FileTransfer& Instance();
    static void Install(std::unique_ptr<FileTransfer> transfer);
};

// The platform's backend.
std::unique_ptr<FileTransfer> MakePlatformFileTransfer();

// The player's download folder on the desktop (not created here).
std::string DownloadFolder();

}  // namespace services
