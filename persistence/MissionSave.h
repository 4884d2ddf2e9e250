#pragma once
// The saved mission: the mission in play, kept between runs so that it can be continued. It is
// stored like the other assets, beside them under <persistent data folder>/<inPersistantPath>/:
//
//   SavedMission.pso        its JSON, enciphered with the text cipher, in the string record
//   SavedMission.pso.hash   the decimal text of (digest of that JSON XOR hashSalt), enciphered alike
//
// Both files are written and flushed before either replaces its old copy, so a crash leaves the
// old pair or the new one. A pair that does not read (a file missing, not a record, the wrong
// key, a digest that does not match, a record the game cannot continue) is never lost unseen:
// it is moved aside as "SavedMission.pso.damaged-<UTC time>" (and ".hash.damaged-<UTC time>"),
// the newest three kept, with one log line naming it.
//
// The game's changes to the pair (Save, Remove, KeepAside) return at once: the disk work goes
// to the save writer (SaveWriter.h), behind the saves handed to it before, and runs in the order
// it was asked for. A Read while some of it is still queued gives what the pair holds once the
// writer is done, without waiting. The quit waits for the writer (PersistantSave::EndWriter).
//
// This layer stores text; what the text holds and whether it can be continued is the
// mission's business (campaign/MissionKeeper.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quarn::Utils::PersistantSave {

class MissionSave {
public:
    static constexpr const char* kName = "SavedMission";

    // Whether there is a folder to keep it in (the save files are set up).
    static bool Available();
    static std::filesystem::path DataPath();
    static std::filesystem::path HashPath();

    // Hands the new pair to the save writer; nothing when the pair holds or will hold this text
    // already. A failed write logs one error and leaves the old pair.
    static void Save(std::string json);
    // The same, for a text that is dear to make (a whole record): `makeText` is called once, by
    // the writer, off the frame; it takes with it everything it needs (a copy of the record),
    // and is only called on the main thread by a Read that comes before the writer made it.
    static void Save(std::function<std::string()> makeText);
    // Replaces the pair now, on the calling thread; false with one error logged when the old pair
    // stays. For tools and benchmarks: the game saves through Save.
    static bool Write(std::string_view json);
    // The saved mission's JSON; nothing when there is none, and nothing with `fault` set when
    // the pair does not read (the caller keeps it aside).
    static std::optional<std::string> Read(std::string& fault);
    // Moves the pair aside, with one warning naming the folder and `why`.
    static void KeepAside(const std::string& why);
    // The mission is over or replaced: no saved mission any more.
    static void Remove();
};

}  // namespace Quarn::Utils::PersistantSave
