/*
 * Keeps each saved game as one file in a folder and reduces the copies of a slot to a single file.
 * Open does that reduction with CopiesOf and Better and answers with metadata only. Read then
 * loads the data from the slot's own path and looks at no other file, so a slot that may have
 * copies has to be opened first. Commit replaces the slot's file with a new record. The object
 * holds nothing but the folder path, so each call works from what is on disk at that moment.
 */
#include "services/game_services/SlotFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/core/Debug.h"
#include "services/common/Files.h"

namespace services {

namespace fs = std::filesystem;

namespace {

// Slot files are small; a huge one is not ours.
constexpr std::size_t kMaxSlotFileBytes = kMaxStoredFileBytes;

// A first filter on the file name alone. For the slot "save1" the stems "save1", "save1 (2)" and
// "save1-pc" pass, while "save10" fails because the character after the prefix is a digit. A
// separate slot called "save1-pc" passes too, which is why CopiesOf also compares the name stored
// inside the file.
bool IsCopyName(const std::string& stem, const std::string& name) {
    if (stem == name) return true;
    if (stem.size() <= name.size() || stem.compare(0, name.size(), name) != 0) return false;
    // The cast matters for non-ASCII names: isalnum is undefined for a negative value other than
    // EOF, and a plain char may be negative.
    const unsigned char next = static_cast<unsigned char>(stem[name.size()]);
    return !std::isalnum(next);
}

SlotAnswer Fail(SavedGameRequestStatus status, std::string message) {
    SlotAnswer a;
    a.status = status;
    a.message = std::move(message);
    return a;
}

// Strict comparison: two records equal in all respects give false both ways, so the caller keeps
// the one it already has. Each strategy decides only when its own criterion differs, then falls
// through to the shared tie-breaks. With UseLongestPlaytime, 5000 ms beats 3000 ms even if it was
// saved earlier; 5000 against 5000 goes to the later save time.
bool Better(const SlotRecord& a, bool aOwn, const SlotRecord& b, bool bOwn, ConflictResolutionStrategy strategy) {
    switch (strategy) {
        case ConflictResolutionStrategy::UseLongestPlaytime:
            if (a.playedTimeMs != b.playedTimeMs) return a.playedTimeMs > b.playedTimeMs;
            break;
        case ConflictResolutionStrategy::UseMostRecentlySaved: break;
        case ConflictResolutionStrategy::UseOriginal:
            if (aOwn != bOwn) return aOwn;
            break;
    }
    if (a.lastModifiedMs != b.lastModifiedMs) return a.lastModifiedMs > b.lastModifiedMs;
    return aOwn && !bOwn;
}

}  // namespace

// Marks the slot as open, which suits Open, Read and Commit; List has to clear the flag again.
SavedGameMetadata MetadataOf(const SlotRecord& record) {
    SavedGameMetadata m;
    m.filename = record.name;
    m.description = record.description;
    m.totalTimePlayed = std::chrono::milliseconds(record.playedTimeMs);
    m.lastModifiedTimestamp = FromUnixMillis(record.lastModifiedMs);
    m.isOpen = true;
    return m;
}

std::string SlotFolder::PathOf(const std::string& name) const { return JoinPath(folder_, name + kSlotExtension); }

// Proves write access by writing a probe file, since a folder can exist and still refuse files. An
// existing folder is no error for create_directories.
bool SlotFolder::Usable(std::string* why) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string probe = JoinPath(folder_, ".signin-check");
    if (ec || !WriteFileAtomic(probe, "ok")) {
        if (why) *why = "cannot write to the cloud folder " + folder_;
        return false;
    }
    // The result of the removal is ignored. A probe left behind has no slot extension, so the
    // folder scans skip it.
    fs::remove(probe, ec);
    return true;
}

// Iteration errors end the loop instead of throwing, because the error_code overloads are used
// throughout the scan.
std::vector<SlotFolder::Copy> SlotFolder::CopiesOf(const std::string& name, int& damaged) const {
    damaged = 0;
    std::vector<Copy> copies;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != kSlotExtension || !IsCopyName(p.stem().string(), name)) continue;
        // Anything else under a slot's name (a folder, a FIFO, a device) is refused by the read
        // below with a line naming it, never waited on.
        const bool own = p.stem().string() == name;
        std::string readError;
        const auto text = ReadWholeFile(p.string(), kMaxSlotFileBytes, &readError);
        auto record = text ? ParseSlotFile(*text) : std::nullopt;
        if (!record) {
            // Counted by file name alone: a file that does not read cannot say which slot it
            // belongs to.
            ++damaged;
            engine::Debug::LogWarning("[GameServices] " + (text ? p.string() + " is not a readable slot file" : readError));
            continue;
        }
        if (record->name != name) continue;  // another slot whose name starts like this one
        copies.push_back({p.string(), own, std::move(*record)});
    }
    return copies;
}

// The data field of the answer stays empty; the game's bytes come from Read. A slot without files
// succeeds as a new one, and nothing is written for it until Commit.
SlotAnswer SlotFolder::Open(const std::string& name, ConflictResolutionStrategy strategy) const {
    int damaged = 0;
    std::vector<Copy> copies = CopiesOf(name, damaged);
    if (copies.empty()) {
        // Answering with a new slot here would invite the game to save over progress that merely
        // failed to read.
        if (damaged > 0) return Fail(SavedGameRequestStatus::InternalError, "slot '" + name + "' does not read");
        SlotAnswer fresh;
        fresh.status = SavedGameRequestStatus::Success;
        fresh.metadata.filename = name;
        fresh.metadata.isOpen = true;
        return fresh;
    }
    size_t best = 0;
    // A single pass is enough because Better breaks ties the same way for each pair. With
    // playtimes 3000, 5000 and 5000 under UseLongestPlaytime, index 1 replaces index 0, and index
    // 2 takes over only if it was saved later than index 1.
    for (size_t i = 1; i < copies.size(); ++i)
        if (Better(copies[i].record, copies[i].own, copies[best].record, copies[best].own, strategy)) best = i;
    const Copy& winner = copies[best];
    // A lone copy under another name is rewritten as well, since Read looks only at PathOf(name).
    // A single file already in place needs no write.
    if (copies.size() > 1 || !winner.own) {
        std::string error;
        if (!WriteFileAtomic(PathOf(name), WriteSlotFile(winner.record), &error))
            return Fail(SavedGameRequestStatus::InternalError, error);
        // Removal comes only after the winner is safely under the slot's own name, so a failed
        // write leaves all copies for the next Open. A copy that cannot be removed simply competes
        // again then.
        for (const Copy& c : copies)
            if (!c.own) {
                std::error_code ec;
                fs::remove(c.path, ec);
            }
        if (copies.size() > 1)
            engine::Debug::Log("[GameServices] Slot '" + name + "': " + std::to_string(copies.size()) +
                               " conflicting copies, kept " + fs::path(winner.path).filename().string());
    }
    SlotAnswer a;
    a.status = SavedGameRequestStatus::Success;
    a.metadata = MetadataOf(winner.record);
    return a;
}

SlotAnswer SlotFolder::Read(const std::string& name) const {
    std::error_code ec;
    const std::string path = PathOf(name);
    if (!fs::exists(path, ec)) {
        SlotAnswer empty;  // opened but never written
        empty.status = SavedGameRequestStatus::Success;
        empty.metadata.filename = name;
        empty.metadata.isOpen = true;
        return empty;
    }
    std::string readError;
    const auto text = ReadWholeFile(path, kMaxSlotFileBytes, &readError);
    if (!text) return Fail(SavedGameRequestStatus::InternalError, readError);
    auto record = text ? ParseSlotFile(*text) : std::nullopt;
    // The name inside must match too, so a file renamed by hand to another slot's name is refused
    // rather than loaded as that slot.
    if (!record || record->name != name) return Fail(SavedGameRequestStatus::InternalError, path + " is not a readable slot file");
    SlotAnswer a;
    a.status = SavedGameRequestStatus::Success;
    a.metadata = MetadataOf(*record);
    a.data = std::move(record->data);
    return a;
}

// Fields the update leaves unset keep the slot's values. A given played time replaces the total
// and is not added to it: a slot at 60000 ms updated with 90000 ms is stored as 90000.
SlotAnswer SlotFolder::Commit(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                              const engine::crypto::Bytes& data) const {
    SlotRecord record;
    record.name = slot.filename;
    record.description = update.description.value_or(slot.description);
    record.playedTimeMs = update.playedTime.value_or(slot.totalTimePlayed).count();
    // Taken from this machine's clock, and later compared by Better with times written by other
    // machines.
    record.lastModifiedMs = UnixMillis(WallClock::now());
    record.data = data;
    std::string error;
    if (!WriteFileAtomic(PathOf(slot.filename), WriteSlotFile(record), &error))
        return Fail(SavedGameRequestStatus::InternalError, error);
    SlotAnswer a;
    a.status = SavedGameRequestStatus::Success;
    a.metadata = MetadataOf(record);
    return a;
}

// Reads the folder once to learn the names and then each slot again through Read for its metadata.
// The set folds several copies of a slot into one entry and puts the result in name order.
std::vector<SavedGameMetadata> SlotFolder::List() const {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != kSlotExtension) continue;
        const auto text = ReadWholeFile(it->path().string(), kMaxSlotFileBytes);
        if (auto record = text ? ParseSlotFile(*text) : std::nullopt) names.insert(record->name);
    }
    std::vector<SavedGameMetadata> out;
    for (const auto& name : names) {
        SlotAnswer a = Read(name);
        if (a.status == SavedGameRequestStatus::Success) {
            a.metadata.isOpen = false;  // listing does not open a slot
            out.push_back(a.metadata);
        }
    }
    return out;
}

}  // namespace services
