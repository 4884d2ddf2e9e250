#pragma once
// The game-services client as the game calls it: sign-in, saved games (one named slot per
// save, opened with automatic conflict resolution, read, committed with a description and a
// played time) and achievements (progress as a percentage, steps of incremental ones).
//
// Main thread only. Every request answers once, through its callback, on the main thread at
// the start of a later frame. Requests made while signed out answer AuthenticationError (saved
// games) or false (achievements).

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "services/common/Clock.h"

namespace services {

// The saved-game request statuses, with the client's own numbers.
enum class SavedGameRequestStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

// "Success", "TimeoutError", ... as logs print them.
const char* SavedGameRequestStatusName(SavedGameRequestStatus status);

enum class DataSource { ReadCacheOrNetwork = 1, ReadNetworkOnly = 2 };

// Which copy wins when a slot has conflicting copies.
enum class ConflictResolutionStrategy {
    UseLongestPlaytime = 0,    // the copy with the longest played time
    UseMostRecentlySaved = 1,  // the copy committed last
    UseOriginal = 2,           // the copy under the slot's own file name, not a sync tool's copy
};

// The handle of an opened slot. Committing returns the handle to use for the next commit.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    std::chrono::milliseconds totalTimePlayed{0};
    WallClock::time_point lastModifiedTimestamp{};  // the epoch for a slot never written
    bool isOpen = false;
};

// What a commit changes besides the data; unset fields keep their values.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<std::chrono::milliseconds> playedTime;
};

struct AchievementState {
    std::string id;
    double percentComplete = 0;  // 0 to 100; 100 is unlocked
    int currentSteps = 0;        // steps added by increments
    bool isUnlocked() const { return percentComplete >= 100.0; }
};

struct GameServicesConfig {
    bool enableSavedGames = true;
    bool debugLogging = false;  // logs every request and its answer
};

class IGameServices {
public:
    using OpenCallback = std::function<void(SavedGameRequestStatus, const std::optional<SavedGameMetadata>&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::optional<engine::crypto::Bytes>&)>;
    using ListCallback = std::function<void(SavedGameRequestStatus, const std::vector<SavedGameMetadata>&)>;
    using DoneCallback = std::function<void(bool success)>;

    virtual ~IGameServices() = default;

    // Configures the client and makes it the active game-services provider.
    virtual void Initialize(const GameServicesConfig& config) = 0;

    // Signs the local user in; `done(true)` once signed in.
    virtual void Authenticate(DoneCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;

    // Opens slot `filename`, resolving conflicting copies by `strategy`. A slot never written
    // opens as an empty slot. The handle is none unless the status is Success.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback done) = 0;
    // The slot's bytes (empty for a slot never written); none unless the status is Success.
    virtual void ReadBinaryData(const SavedGameMetadata& slot, ReadCallback done) = 0;
    // Writes the slot's bytes and metadata; answers with the handle for the next commit.
    virtual void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                              engine::crypto::Bytes data, OpenCallback done) = 0;
    // Every slot of the player.
    virtual void FetchAllSavedGames(DataSource source, ListCallback done) = 0;

    // Sets an achievement's progress (percent, 100 unlocks); progress never goes back.
    virtual void ReportProgress(const std::string& achievementId, double percent, DoneCallback done) = 0;
    // Adds steps to an incremental achievement; `steps` must be positive.
    virtual void IncrementAchievement(const std::string& achievementId, int steps, DoneCallback done) = 0;
    // The player's achievements with any progress, sorted by id.
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) = 0;
};

}  // namespace services
