#include "services/game_services/GameServices.h"

#include "engine/core/StaticReset.h"
#include "services/common/ScriptedDelivery.h"

namespace services {

const char* SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no default case
    // above, compilers can warn when a new status is left out.
    return "InternalError";
}

namespace {

// A device without game services: nobody can sign in.
class NoGameServices final : public IGameServices {
public:
    void Initialize(const GameServicesConfig&) override {}
    // Goes through the delivery member instead of calling `done` here, so game code meets the same
    // kind of answer with or without a backend. An empty callback is allowed.
    void Authenticate(DoneCallback done) override { Answer([done] { if (done) done(false); }); }
    bool IsAuthenticated() const override { return false; }
    void OpenWithAutomaticConflictResolution(const std::string&, DataSource, ConflictResolutionStrategy,
                                             OpenCallback done) override {
        Answer([done] { if (done) done(SavedGameRequestStatus::AuthenticationError, std::nullopt); });
    }
    void ReadBinaryData(const SavedGameMetadata&, ReadCallback done) override {
        Answer([done] { if (done) done(SavedGameRequestStatus::AuthenticationError, std::nullopt); });
    }
    void CommitUpdate(const SavedGameMetadata&, const SavedGameMetadataUpdate&, engine::crypto::Bytes,
                      OpenCallback done) override {
        Answer([done] { if (done) done(SavedGameRequestStatus::AuthenticationError, std::nullopt); });
    }
    void FetchAllSavedGames(DataSource, ListCallback done) override {
        Answer([done] { if (done) done(SavedGameRequestStatus::AuthenticationError, {}); });
    }
    void ReportProgress(const std::string&, double, DoneCallback done) override { Answer([done] { if (done) done(false); }); }
    void IncrementAchievement(const std::string&, int, DoneCallback done) override { Answer([done] { if (done) done(false); }); }
    void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) override {
        Answer([done] { if (done) done({}); });
    }

private:
    void Answer(std::function<void()> fn) { delivery_.Deliver("[GameServices] answer", std::move(fn)); }
    ScriptedDelivery delivery_;
};

// A function-local static is built on first use, so calls made during another file's static
// initialisation find it ready.
ServiceSlot<IGameServices>& Slot() {
    static ServiceSlot<IGameServices> slot([]() -> std::unique_ptr<IGameServices> { return std::make_unique<NoGameServices>(); });
    return slot;
}
// A test double or a local backend goes; the inert stand-in answers again.
const engine::StaticReset resetSlot("services.GameServices", [] { Slot().Install(nullptr); });

}  // namespace

// Ask again for each use: a reference kept across Install may name a backend that has been shut
// down.
IGameServices& GameServices::Instance() { return Slot().Get(); }
void GameServices::Install(std::unique_ptr<IGameServices> service) { Slot().Install(std::move(service)); }
bool GameServices::IsInstalled() { return Slot().Installed(); }

}  // namespace services
