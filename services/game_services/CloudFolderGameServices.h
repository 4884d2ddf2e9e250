#pragma once
// The desktop game-services backend: a cloud folder (the settings' cloudFolder, or "cloud" in
// the data folder) holding one file per saved-game slot (SlotFolder) and the achievements
// (AchievementFile). Point the folder at a synced folder to carry progress between machines;
// the copies a sync leaves when two machines wrote at once are resolved when the slot opens.
//
// Signing in succeeds when the folder can be written. All file work runs on a worker thread,
// one request after another in the order they were made; answers come back on the main thread.

#include <memory>
#include <string>

#include "services/common/ServiceSettings.h"
#include "services/common/Worker.h"
#include "services/game_services/AchievementFile.h"
#include "services/game_services/IGameServices.h"
#include "services/game_services/SlotFolder.h"

namespace services {

class CloudFolderGameServices final : public IGameServices {
public:
    explicit CloudFolderGameServices(const ServiceSettings& settings);
    ~CloudFolderGameServices() override;

    void Initialize(const GameServicesConfig& config) override;
    void Authenticate(DoneCallback done) override;
    bool IsAuthenticated() const override { return signedIn_; }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& slot, ReadCallback done) override;
    void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update, engine::crypto::Bytes data,
                      OpenCallback done) override;
    void FetchAllSavedGames(DataSource source, ListCallback done) override;

    void ReportProgress(const std::string& achievementId, double percent, DoneCallback done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, DoneCallback done) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) override;

    const std::string& folder() const { return slots_.folder(); }
    // Blocks until every request made so far has done its file work (tests).
    void WaitForWorker() { worker_.WaitIdle(); }

private:
    // Why a saved-game request cannot start, or Success.
    SavedGameRequestStatus Precheck(const std::string& filename, bool needsOpen, bool isOpen) const;
    // Runs `work` on the worker and `answer` with its result on the main thread.
    template <class R>
    void Run(const char* where, std::function<R()> work, std::function<void(R)> answer);
    void Trace(const std::string& line) const;

    SlotFolder slots_;
    AchievementFile achievements_;
    GameServicesConfig config_;
    bool signedIn_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    Worker worker_{"GameServices"};  // last: joined before the rest goes
};

}  // namespace services
