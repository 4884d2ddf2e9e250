#pragma once
// A player's progress as one file they can carry to another device (the desktop and the
// browser alike): the two save files of the player data, byte for byte as the game keeps them
// (the enciphered record and its digest), behind a short text header:
//
//   Realms save\n
//   format 1\n
//   game <the version that wrote it>\n
//   <name>.pso <byte count>\n<the data file's bytes>\n
//   <name>.pso.hash <byte count>\n<the digest file's bytes>\n
//   end\n
//
// An import is checked whole before anything is replaced: the header and the format, both
// files, the cipher (the game's key), the digest (the game's salt) and the values, which must be
// a player's. Only then is it applied: the progress in memory is first kept aside as a pair of
// save files ("<name>.pso.before-import-<UTC time>", where `realms save dump` reads it), then
// replaced, then saved like any gain. A mission in play belongs to the old progress: once the
// import is on disk, its saved files join that folder and it is no longer offered to continue.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class PlayerDataSO;

namespace persistence {

inline constexpr const char* kSaveFileMagic = "Realms save\n";
inline constexpr int kSaveFileFormat = 1;
// The name an export is offered under (the browser's download, the desktop's file), and how
// the desktop finds exports among other files.
inline constexpr const char* kSaveFilePrefix = "realms-save";
inline constexpr const char* kSaveFileExtension = ".realms";

// The export of `player` as it is in memory, enciphered with `key` and digested with `salt`.
std::string PackSave(const PlayerDataSO& player, std::string_view key, int32_t salt);

// The two files of an export, as they were packed; nothing deciphered yet.
struct PackedSave {
    std::string gameVersion;
    std::string dataName;  // "PlayerDataSO.pso"
    std::string data, hash;
};

// What a file offered for import holds, once checked. `refusal` is one sentence for the player
// saying why the file cannot be taken (empty when it can); `detail` adds the technical reason
// for the log.
struct CheckedSave {
    std::string json;  // the player data's JSON, when taken
    std::string gameVersion;
    std::string refusal;
    std::string detail;
    bool ok() const { return refusal.empty(); }
};

// Reads the container only; false with `why` when it is not one (or is cut short).
bool UnpackSave(std::string_view bytes, PackedSave& packed, std::string& why);

// Everything about an import but replacing the progress: the container, the cipher with `key`,
// the digest with `salt`, and values that a player of this game can have.
CheckedSave CheckSave(std::string_view bytes, std::string_view key, int32_t salt);

// Keeps the progress in memory aside, replaces it with the checked save's and saves it; `done`
// is told on the main thread whether the new progress reached the disk, with the folder the old
// progress was kept in. Refuses (done told false at once) when the old progress could not be kept.
void ApplySave(const CheckedSave& save, std::function<void(bool written, const std::string& keptIn)> done);

}  // namespace persistence
