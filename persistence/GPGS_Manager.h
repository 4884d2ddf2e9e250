#pragma once
// The game's side of the game-services client: sign-in, and the one saved-game slot the
// player data is mirrored to. Static; main thread only. Every answer arrives through its
// callback on the main thread.
//
// The slot handle of the last successful open, read or write is kept in currentGameMetadata
// for the rest of the process, so later writes go straight to it.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "services/game_services/IGameServices.h"

class PlayerDataSO;

class GPGS_Manager {
public:
    using Status = services::SavedGameRequestStatus;
    using Metadata = services::SavedGameMetadata;
    using OnOpen = std::function<void(Status, const std::optional<Metadata>&)>;
    using OnRead = std::function<void(Status, const std::optional<engine::crypto::Bytes>&)>;
    using OnList = std::function<void(Status, const std::optional<std::vector<Metadata>>&)>;

    static constexpr const char* DEFAULT_FILE_NAME = "Save";

    // The client's saved-game interface, kept after a successful sign-in.
    static inline services::IGameServices* savedGameClient = nullptr;
    static inline std::optional<Metadata> currentGameMetadata;
    // Where the played time of a commit is read from (the shared player data unless a test
    // points it elsewhere).
    static PlayerDataSO* playerData;

    // The client exists and reports a signed-in user.
    static bool IsAutentificated();

    // Saved games on, the client's debug logging as asked; also plugs the achievements into
    // the client.
    static void Initialize(bool debug);
    static void Auth(std::function<void(bool success)> onAuth);

    static void OpenSavedData(const std::string& filename, OnOpen onDataOpen);
    // Opens the slot and reads it; when the open does not succeed onDataRead is not called.
    static void ReadSaveData(const std::string& fileName, OnRead onDataRead);
    static void GetSavesList(OnList onReceiveList);
    // Writes `data` to the slot with its description (below, at the local time of the write)
    // and the player's total play time; nothing when signed out or `data` is empty.
    static void WriteSaveData(engine::crypto::Bytes data);
    // The slot's description in the platform's list of saved games, in the player's language:
    // "Saved game at 03.01.2027 14:05:09" (the date and clock time of Format.h).
    static std::string SlotDescription(const std::tm& local);

    // For tests: the state of a new process.
    static void ResetForTests();

private:
    static void Commit(const Metadata& slot, engine::crypto::Bytes data);
};
