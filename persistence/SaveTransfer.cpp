/*
 * Turns the player's progress into one export file and brings such a file back in stages.
 * UnpackSave takes the frame apart, CheckSave deciphers and tests the contents on a scratch
 * object, and ApplySave replaces the live progress and writes it to disk. ApplySave parses the
 * JSON again without a guard of its own, so it must be given the result of CheckSave. PackSave and
 * UnpackSave have to agree on the order of the parts.
 */
#include "persistence/SaveTransfer.h"

#include <charconv>
#include <filesystem>
#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/i18n/Tr.h"
#include "engine/json/Tree.h"
#include "persistence/EncryptUtils.h"
#include "persistence/MissionSave.h"
#include "persistence/PersistantSave.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveFile.h"
#include "persistence/StringRecord.h"
#include "progression/records/PlayerDataSO.h"

namespace persistence {

using engine::i18n::Tr;
using Quarn::Utils::PersistantSave::MissionSave;
using Quarn::Utils::PersistantSave::PersistantSave;
using Quarn::Utils::PersistantSave::SaveDigest;
using Quarn::Utils::PersistantSave::SaveFile;
using Quarn::Utils::PersistantSave::StringRecord;

namespace {

// The player data's members, every one of which a save of this game holds.
constexpr const char* kPlayerMembers[] = {"_lastLevel",       "_diamonds",      "boostInventory", "userChestData",
                                          "userCardData",     "activeArmiesHeap", "userArmiesHeaps",
                                          "tutorialComplete", "useGoogleAuth",  "totalPlayTime_timespan"};

// Reads one "\n"-ended line from `rest`; false when there is none.
bool Line(std::string_view& rest, std::string_view& line) {
    // A last piece without its "\n" is no line, and `rest` then stays as it was. The line is a
    // view into the caller's bytes, which must outlive it.
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

// "<name> <count>\n<count bytes>\n": one packed file.
bool File(std::string_view& rest, std::string& name, std::string& bytes, std::string& why) {
    std::string_view head;
    if (!Line(rest, head)) return why = "the file is cut short", false;
    // Splitting at the last space lets the name itself hold spaces: "my save.pso 12" gives the
    // name "my save.pso" and the size 12.
    const std::size_t space = head.rfind(' ');
    if (space == std::string_view::npos || space == 0) return why = "a packed file has no name and size", false;
    std::size_t count = 0;
    const std::string_view digits = head.substr(space + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return why = "a packed file's size is not a number", false;
    // The size test must come first, as it keeps rest[count] in range and leaves room for the
    // closing newline: a count of 5 needs at least 6 bytes. The count decides where the data ends,
    // so the data may contain newlines.
    if (count >= rest.size() || rest[count] != '\n') return why = "the file is cut short", false;
    name = head.substr(0, space);
    bytes = rest.substr(0, count);
    rest.remove_prefix(count + 1);
    return true;
}

void KeepSavedMissionAside(const std::string& folder) {
    if (!MissionSave::Available()) return;
    std::error_code ec;
    for (const std::filesystem::path& file : {MissionSave::DataPath(), MissionSave::HashPath()}) {
        if (!std::filesystem::exists(file, ec)) continue;
        // Without options copy_file refuses an existing target, so an earlier copy is not
        // overwritten.
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(), ec);
        if (ec) {
            engine::Debug::LogError("[PS] The saved mission stays: it could not be kept with the progress before the import (" +
                                    ec.message() + ")");
            // Leaves before Remove, so the mission stays in place even if its first file was
            // already copied.
            return;
        }
    }
    MissionSave::Remove();
}

// `refusal` is the translated sentence, `detail` the untranslated reason behind it.
CheckedSave Refuse(std::string refusal, std::string detail) {
    CheckedSave save;
    save.refusal = std::move(refusal);
    save.detail = std::move(detail);
    return save;
}

}  // namespace

std::string PackSave(const PlayerDataSO& player, std::string_view key, int32_t salt) {
    const std::string json = player.ToJson();
    const std::string data = SaveFile::Bytes(json, key);
    // The digest is taken over the plain JSON, not the enciphered bytes, and is then enciphered
    // with the same key.
    const std::string hash = SaveFile::Bytes(SaveDigest::FileText(json, salt), key);
    const std::string name = player.name() + ".pso";
    std::string out = kSaveFileMagic;
    out += "format " + std::to_string(kSaveFileFormat) + "\n";
    out += "game " + engine::Application::version() + "\n";
    // The size counts the enciphered bytes without the newline added after them, which is how File
    // reads it.
    out += name + " " + std::to_string(data.size()) + "\n" + data + "\n";
    out += name + ".hash " + std::to_string(hash.size()) + "\n" + hash + "\n";
    out += "end\n";
    return out;
}

bool UnpackSave(std::string_view bytes, PackedSave& packed, std::string& why) {
    const std::string_view magic = kSaveFileMagic;
    // substr shortens to what is there, so input shorter than the magic fails the comparison
    // instead of being read past its end.
    if (bytes.substr(0, magic.size()) != magic) return why = "it does not start as a Realms save", false;
    std::string_view rest = bytes.substr(magic.size());
    std::string_view line;
    if (!Line(rest, line) || line.substr(0, 7) != "format ") return why = "it has no format line", false;
    int format = 0;
    const std::string_view digits = line.substr(7);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), format);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return why = "its format is not a number", false;
    // The format is settled before anything after it is read. CheckSave recognises this case by
    // the "format " prefix, so no other reason may begin with it.
    if (format != kSaveFileFormat) return why = "format " + std::string(digits), false;
    if (!Line(rest, line) || line.substr(0, 5) != "game ") return why = "it has no game line", false;
    packed.gameVersion = line.substr(5);
    std::string hashName;
    // The order matters: the second call goes on where the first left `rest`. After a failure
    // `packed` may be partly filled and must not be used.
    if (!File(rest, packed.dataName, packed.data, why) || !File(rest, hashName, packed.hash, why)) return false;
    if (hashName != packed.dataName + ".hash") return why = "its digest file is " + hashName, false;
    // Bytes after the "end" line are refused as well.
    if (!Line(rest, line) || line != "end" || !rest.empty()) return why = "it does not end where it should", false;
    return true;
}

// The checks run from the frame inwards, and the first that fails picks the message. The live
// progress is not touched.
CheckedSave CheckSave(std::string_view bytes, std::string_view key, int32_t salt) {
    const std::string damaged = Tr("This save file is damaged and cannot be imported.");
    PackedSave packed;
    std::string why;
    if (!UnpackSave(bytes, packed, why)) {
        if (why.rfind("format ", 0) == 0)
            return Refuse(Tr("This save was made by a newer version of Realms: update the game to import it."), why);
        // Separates a file of another kind from a Realms save with a broken frame.
        if (bytes.substr(0, std::string_view(kSaveFileMagic).size()) != kSaveFileMagic)
            return Refuse(Tr("This file is not a Realms save."), why);
        return Refuse(damaged, why);
    }
    if (packed.dataName != std::string(PlayerDataSO::assetName) + ".pso")
        return Refuse(Tr("This file is not a Realms save."), "it holds " + packed.dataName);

    std::string json, digestText;
    try {
        // Text that is not the record or not Base64 is damage; a record that deciphers to nothing
        // with this key was made by a copy of the game with another key.
        const std::string dataText = StringRecord::Read(packed.data);
        const std::string hashText = StringRecord::Read(packed.hash);
        try {
            json = Quarn::Utils::Encrition::EncryptUtils::DecryptString(dataText, key);
            digestText = Quarn::Utils::Encrition::EncryptUtils::DecryptString(hashText, key);
        } catch (const std::exception& error) {
            return Refuse(Tr("This save was made by another copy of the game and cannot be read here."), error.what());
        }
    } catch (const std::exception& error) {
        return Refuse(damaged, error.what());
    }
    try {
        // XOR with the salt undoes what FileText did. A save made with the same key but another
        // salt therefore ends here, as damaged.
        if ((SaveDigest::ParseFileText(digestText) ^ salt) != SaveDigest::Of(json))
            return Refuse(damaged, "the digest does not match the progress");
    } catch (const std::exception& error) {
        return Refuse(damaged, std::string("the digest does not read: ") + error.what());
    }

    // Takes the trial load, so JSON that fails halfway leaves the shared player data as it was.
    PlayerDataSO scratch;
    try {
        const engine::json::Json tree = engine::json::Parse(json);
        if (!tree.is_object()) return Refuse(damaged, "the progress is not a JSON object");
        // Valid JSON is not enough: "{}" parses as an object but is refused at `_lastLevel`, the
        // first member looked up.
        for (const char* member : kPlayerMembers)
            if (engine::json::Find(tree, member) == nullptr) return Refuse(damaged, std::string("the progress has no ") + member);
        scratch.FromJsonOverwrite(json);
    } catch (const std::exception& error) {
        return Refuse(damaged, std::string("the progress does not read: ") + error.what());
    }
    // Works on the loaded values, so it has to follow the overwrite; an empty text means no fault.
    if (std::string fault = scratch.OutOfRange(); !fault.empty())
        return Refuse(Tr("This save holds progress the game cannot have, so it is not imported."), fault);

    CheckedSave save;
    save.json = std::move(json);
    // The version is what the file's game line states; ApplySave only logs it.
    save.gameVersion = packed.gameVersion;
    return save;
}

// `done` may be empty. A refused save or a failed copy calls it at once with an empty folder and
// changes nothing; otherwise it is called from the save's callback.
void ApplySave(const CheckedSave& save, std::function<void(bool written, const std::string& keptIn)> done) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    if (!save.ok()) {
        if (done) done(false, {});
        return;
    }
    // The progress it replaces is kept first: nothing is replaced that could not be kept.
    const std::string keptIn = PersistantSave::KeepCopyAside(player, "before-import");
    if (keptIn.empty()) {
        if (done) done(false, {});
        return;
    }
    // Loading into a new object keeps values of the replaced progress from mixing into the
    // imported one.
    PlayerDataSO imported;
    imported.FromJsonOverwrite(save.json);  // checked: it reads
    // Must be copied before the assignment below, since `player` refers to the shared object
    // itself. The callback holds its own copy and so does not depend on this call's locals.
    const PlayerDataSO before = player;
    player = imported;
    player.OnLoadedFromSave();
    engine::Debug::Log("[PS] Imported a save made by version " + save.gameVersion + "; the progress before it is in " + keptIn);
    PersistantSave::SaveToPersistant([done = std::move(done), keptIn, before](bool written) {
        // A failed write leaves the old files on disk: memory goes back to them, so what is
        // played is what is kept.
        if (!written) PlayerDataSO::Shared() = before;
        // A mission in play belongs to the progress just replaced (it may be one the imported
        // progress has not opened): it goes aside with it.
        if (written) KeepSavedMissionAside(keptIn);
        // Comes last, so the caller finds the memory restored or the mission already dealt with.
        // After a failed write `keptIn` still names the folder of the copy.
        if (done) done(written, keptIn);
    });
}

}  // namespace persistence
