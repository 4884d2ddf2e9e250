// The browser's backend of FileTransfer: an offered file is downloaded through a Blob link, a
// taken one comes from the page's file input ("#realms-file"). The page hands the picked file's
// bytes over through the in-memory file system and realms_file_taken.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "services/common/Deliver.h"
#include "services/common/FileTransfer.h"
#include "services/common/Files.h"

namespace services {

namespace {

EM_JS(void, realms_offer_file, (const char* name, const char* data, int size), {
    var blob = new Blob([HEAPU8.slice(data, data + size)], {type : "application/octet-stream"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    // The download has its copy by then; the link's address is let go.
    setTimeout(function() { URL.revokeObjectURL(link.href); link.remove(); }, 60000);
});

// A new file input for each Take (the one of an earlier Take goes), with the Take's token, so
// a late answer to an earlier Take is not taken for this one.
EM_JS(void, realms_take_file, (int token, const char* accept, double maxBytes, const char* path), {
    var old = document.getElementById("realms-file");
    if (old) old.remove();
    var input = document.createElement("input");
    input.type = "file";
    input.id = "realms-file";
    input.hidden = true;
    input.dataset.token = String(token);
    input.accept = UTF8ToString(accept);
    document.body.appendChild(input);
    var where = UTF8ToString(path);
    var answer = function(name, error) {
        Module.ccall("realms_file_taken", null, [ "number", "string", "string" ], [ token, name, error ]);
    };
    input.onchange = function() {
        var file = input.files && input.files[0];
        if (!file) return;
        if (file.size > maxBytes) return answer(file.name, file.name + " is larger than a save can be");
        file.arrayBuffer().then(
            function(buffer) {
                FS.writeFile(where, new Uint8Array(buffer));
                answer(file.name, "");
            },
            function(error) { answer(file.name, file.name + " cannot be read: " + error); });
    };
    input.click();
});

constexpr const char* kTakenPath = "/tmp/realms-taken-file";

class BrowserFileTransfer final : public FileTransfer {
public:
    void Offer(const std::string& name, std::string_view bytes, std::function<void(OfferedFile)> done) override {
        realms_offer_file(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
        OfferedFile result;
        result.ok = true;
        DeliverOnMain(life_, "file offered", [done = std::move(done), result] {
            if (done) done(result);
        });
    }

    void Take(const std::string& /*prefix*/, const std::string& extension, std::size_t maxBytes,
              std::function<void(TakenFile)> done) override {
        waiting_ = {++token_, maxBytes, std::move(done)};
        realms_take_file(token_, extension.c_str(), static_cast<double>(maxBytes), kTakenPath);
    }

    bool UsesDownloadFolder() const override { return false; }

    // The page's answer: the file is at kTakenPath unless `error` says why not.
    void Taken(int token, const std::string& name, const std::string& error) {
        TakenFile result;
        result.name = name;
        if (error.empty()) {
            FileRead read = ReadRegularFile(kTakenPath, waiting_.maxBytes);
            result.ok = read.outcome == FileRead::Outcome::Read;
            if (result.ok) result.bytes = std::move(read.bytes);
            else result.error = read.error.empty() ? name + " cannot be read" : read.error;
            std::remove(kTakenPath);
        } else {
            result.error = error;
        }
        if (token != waiting_.token || !waiting_.done) return;
        // Told at the start of the next frame, as every service answer is, not inside the page's event.
        DeliverOnMain(life_, "file taken", [done = waiting_.done, result = std::move(result)] { done(result); });
    }

    static inline BrowserFileTransfer* current = nullptr;
    BrowserFileTransfer() { current = this; }
    ~BrowserFileTransfer() override {
        if (current == this) current = nullptr;
    }

private:
    struct Waiting {
        int token = 0;
        std::size_t maxBytes = 0;
        std::function<void(TakenFile)> done;
    };
    Waiting waiting_;
    int token_ = 0;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace

std::string DownloadFolder() { return {}; }

std::unique_ptr<FileTransfer> MakePlatformFileTransfer() { return std::make_unique<BrowserFileTransfer>(); }

}  // namespace services

extern "C" EMSCRIPTEN_KEEPALIVE void realms_file_taken(int token, const char* name, const char* error) {
    if (services::BrowserFileTransfer::current)
        services::BrowserFileTransfer::current->Taken(token, name ? name : "", error ? error : "");
}
