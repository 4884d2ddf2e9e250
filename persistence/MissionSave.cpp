#include "persistence/MissionSave.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "persistence/AtomicFile.h"
#include "persistence/PersistantSave.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"

namespace Quarn::Utils::PersistantSave {

namespace fs = std::filesystem;
using engine::Debug;
using Cache = PersistantSave::DataCashe;

namespace {

fs::path Folder() { return fs::path(engine::Application::persistentDataPath()) / Cache::inPersistantPath(); }

// Where the pair is and how it is enciphered, taken on the main thread for the writer.
struct Pair {
    fs::path folder, data, hash;
    std::string key;
    int32_t salt = 0;

    static Pair Here() {
        return {Folder(), MissionSave::DataPath(), MissionSave::HashPath(), Cache::key(), Cache::hashSalt()};
    }

    // False with `error` set when the old pair stays.
    bool Write(std::string_view json, std::string& error) const {
        std::optional<StagedFile> d = StagedFile::Stage(data, SaveFile::Bytes(json, key), error);
        std::optional<StagedFile> h;
        if (d) h = StagedFile::Stage(hash, SaveFile::Bytes(SaveDigest::FileText(json, salt), key), error);
        if (!d || !h || !d->Commit(error) || !h->Commit(error)) {
            error = "[PS] The mission is not saved. " + error;
            return false;
        }
        return true;
    }

    void Remove() const {
        std::error_code ec;
        fs::remove(data, ec);
        fs::remove(hash, ec);
        SyncFolder(folder);
    }

    // Gives the warning that names where the pair went; nothing when it stays where it is.
    std::string KeepAside(const std::string& why) const {
        std::string kept;
        for (const fs::path& file : {data, hash}) {
            const std::optional<std::string> bytes = [&]() -> std::optional<std::string> {
                try {
                    return SaveFile::ReadBytes(file);
                } catch (const std::exception&) {
                    return std::nullopt;
                }
            }();
            if (!bytes) continue;
            const std::string aside = PersistantSave::KeepBytesAside(file.filename().string() + ".damaged", *bytes);
            if (aside.empty()) return {};  // not kept: it stays where it is
            if (kept.empty()) kept = aside;
        }
        Remove();
        return "[PS] The saved mission cannot be continued (" + why + "); it is kept aside as " + kept;
    }
};

// A record's text, made once on first need: by the writer, which writes it, or by a Read on the
// main thread that comes first. Made, it never changes.
class Text {
public:
    explicit Text(std::function<std::string()> make) : make_(std::move(make)) {}
    const std::string& Get() {
        std::call_once(once_, [this] {
            text_ = make_();
            make_ = nullptr;
        });
        return text_;
    }

private:
    std::once_flag once_;
    std::function<std::string()> make_;
    std::string text_;
};

// Main thread only. The text the pair holds, or will hold once the writer is done (null: no
// pair), when it is known; and whether work on the pair is still with the writer.
std::shared_ptr<Text> known;
bool knownIsOnDisk = true;  // false while the last change handed over is not yet told
uint64_t handed = 0;        // changes handed to the writer; the last one told clears the wait

const engine::StaticReset resetStatics("MissionSave", [] {
    known.reset();
    knownIsOnDisk = true;
    handed = 0;
});

// What the pair will hold is only known while the writer has it, or after it told.
bool Queued() {
    if (!knownIsOnDisk && !PersistantSave::Writing()) knownIsOnDisk = true, known.reset();  // a writer gone untold
    return !knownIsOnDisk;
}

// A change of the pair, made by the writer: false when it failed. `line` is its log line (an
// error when it failed, a warning else), told on the main thread with the outcome.
using Change = std::function<bool(const Pair&, std::string& line)>;

// Hands a change of the pair to the writer; `after` is what the pair holds once it is made.
void Hand(Change change, std::shared_ptr<Text> after) {
    const uint64_t ticket = ++handed;
    known = std::move(after);
    knownIsOnDisk = false;
    auto line = std::make_shared<std::string>();
    PersistantSave::PostFileWork([pair = Pair::Here(), change = std::move(change), line] { return change(pair, *line); },
                                 [ticket, line](bool ok) {
                                     if (!ok) Debug::LogError(line->empty() ? "[PS] The mission is not saved." : *line);
                                     else if (!line->empty()) Debug::LogWarning(*line);
                                     if (ticket != handed) return;  // a later change is on its way
                                     knownIsOnDisk = true;
                                     if (!ok) known.reset();  // the disk holds the old pair, or part of it
                                 });
}

}  // namespace

bool MissionSave::Available() { return Cache::initialized() && !engine::Application::persistentDataPath().empty(); }

fs::path MissionSave::DataPath() { return Folder() / (std::string(kName) + ".pso"); }
fs::path MissionSave::HashPath() { return Folder() / (std::string(kName) + ".pso.hash"); }

void MissionSave::Save(std::string json) {
    if (!Available()) return;
    Queued();
    if (known && known->Get() == json) return;  // every save of a still game writes the same record
    Save([json = std::move(json)] { return json; });
}

void MissionSave::Save(std::function<std::string()> makeText) {
    if (!Available() || !makeText) return;
    Queued();
    auto text = std::make_shared<Text>(std::move(makeText));
    // What the pair holds or will hold by then, when it is known: the same text is not written
    // again (the writer compares, once it has made this one).
    std::shared_ptr<Text> before = known;
    Hand(
        [text, before](const Pair& pair, std::string& line) {
            if (before && before->Get() == text->Get()) return true;
            return pair.Write(text->Get(), line);
        },
        text);
}

bool MissionSave::Write(std::string_view json) {
    if (!Available()) return false;
    known.reset();
    std::string error;
    if (Pair::Here().Write(json, error)) return true;
    Debug::LogError(error);
    return false;
}

std::optional<std::string> MissionSave::Read(std::string& fault) {
    fault.clear();
    if (!Available()) return std::nullopt;
    if (Queued()) {  // newer than the files
        if (known) return known->Get();
        return std::nullopt;
    }
    std::error_code ec;
    const bool haveData = fs::exists(DataPath(), ec), haveHash = fs::exists(HashPath(), ec);
    if (!haveData && !haveHash) {
        known.reset();
        return std::nullopt;
    }
    try {
        const std::string& key = Cache::key();
        const std::optional<std::string> hashText = SaveFile::Read(HashPath(), key);
        const std::optional<std::string> json = SaveFile::Read(DataPath(), key);
        if (!hashText || !json) {
            fault = "half of the pair is missing";
            return std::nullopt;
        }
        if ((SaveDigest::ParseFileText(*hashText) ^ Cache::hashSalt()) != SaveDigest::Of(*json)) {
            fault = "the digest does not match";
            return std::nullopt;
        }
        known = std::make_shared<Text>([json] { return *json; });
        return json;
    } catch (const std::exception& e) {
        fault = e.what();
        return std::nullopt;
    }
}

void MissionSave::KeepAside(const std::string& why) {
    if (!Available()) return;
    Hand(
        [why](const Pair& pair, std::string& line) {
            line = pair.KeepAside(why);
            return true;
        },
        nullptr);
}

void MissionSave::Remove() {
    if (!Available()) return;
    Hand(
        [](const Pair& pair, std::string&) {
            pair.Remove();
            return true;
        },
        nullptr);
}

}  // namespace Quarn::Utils::PersistantSave
