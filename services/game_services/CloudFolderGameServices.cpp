/*
 * Turns game-services requests into a job on a worker thread and an answer on the main thread,
 * both handed to Run. Sign-in and arguments are checked on the main thread when a request is made,
 * and a refused one still goes through Run. signedIn_ and config_ are used only on the main
 * thread, so jobs get copies of what they need. Since signedIn_ changes when the sign-in answer
 * arrives, a request made before that answer is refused even though its job would run after the
 * sign-in job.
 */
#include "services/game_services/CloudFolderGameServices.h"

#include "engine/core/Debug.h"
#include "services/common/Deliver.h"
#include "services/common/Files.h"
#include "services/common/OpenRequests.h"

namespace services {

using Status = SavedGameRequestStatus;

CloudFolderGameServices::CloudFolderGameServices(const ServiceSettings& settings)
    : slots_(CloudFolderOf(settings)), achievements_(JoinPath(CloudFolderOf(settings), AchievementFile::kFileName)) {}

CloudFolderGameServices::~CloudFolderGameServices() = default;

// Callers name R themselves because it cannot be deduced from a lambda passed as a std::function.
// Both functions must be copyable, whatever they capture. `where` is kept as a bare pointer until
// the answer is delivered, so it must be a string literal or live as long. The job may use `this`
// since the worker is joined before the other members go; the answer runs later and carries a weak
// reference to life_.
template <class R>
void CloudFolderGameServices::Run(const char* where, std::function<R()> work, std::function<void(R)> answer) {
    std::weak_ptr<void> life = life_;
    worker_.Post([this, life, where, work = std::move(work), answer = std::move(answer), open = BeginRequest()]() mutable {
        R result = work();
        // Once the worker is stopping, the result is dropped and the callback is not called.
        if (worker_.stopping()) return;
        DeliverOnMain(life, where, [answer = std::move(answer), result = std::move(result), open]() mutable {
            answer(std::move(result));
        });
    });
}

void CloudFolderGameServices::Trace(const std::string& line) const {
    if (config_.debugLogging) engine::Debug::Log("[GameServices] " + line);
}

void CloudFolderGameServices::Initialize(const GameServicesConfig& config) {
    config_ = config;
    Trace("initialised with the cloud folder " + slots_.folder());
}

void CloudFolderGameServices::Authenticate(DoneCallback done) {
    struct Result {
        bool ok;
        std::string why;
    };
    Run<Result>(
        "[GameServices] sign-in",
        [this] {
            Result r{false, {}};
            r.ok = slots_.Usable(&r.why);
            return r;
        },
        [this, done = std::move(done)](Result r) {
            // Set here and not in the job, so the flag changes on the main thread and before
            // `done` runs: a request made inside the callback already counts as signed in. A
            // failed repeat sign-in clears it.
            signedIn_ = r.ok;
            if (!r.ok) engine::Debug::LogWarning("[GameServices] Sign-in failed: " + r.why);
            Trace(std::string("sign-in ") + (r.ok ? "succeeded" : "failed"));
            CallGuarded("[GameServices] sign-in", done, r.ok);
        });
}

// The order decides which status wins: signed out with a bad name answers AuthenticationError, not
// BadInputError. Open passes false for both flags because it has no handle yet.
Status CloudFolderGameServices::Precheck(const std::string& filename, bool needsOpen, bool isOpen) const {
    if (!signedIn_) return Status::AuthenticationError;
    if (!config_.enableSavedGames) return Status::InternalError;
    if (!ValidSlotName(filename) || (needsOpen && !isOpen)) return Status::BadInputError;
    return Status::Success;
}

void CloudFolderGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                                  ConflictResolutionStrategy strategy, OpenCallback done) {
    Trace("open '" + filename + "'");
    auto answer = [this, done = std::move(done)](SlotAnswer a) {
        if (!a.message.empty()) engine::Debug::LogWarning("[GameServices] Open failed: " + a.message);
        Trace(std::string("open answered ") + SavedGameRequestStatusName(a.status));
        std::optional<SavedGameMetadata> slot;
        if (a.status == Status::Success) slot = a.metadata;
        CallGuarded("[GameServices] open", done, a.status, slot);
    };
    if (const Status s = Precheck(filename, false, false); s != Status::Success) {
        // Refusing through Run keeps the answer behind those of earlier requests and out of this
        // call, so callers meet one order of events whether or not the request was valid.
        Run<SlotAnswer>("[GameServices] open", [s] { SlotAnswer a; a.status = s; return a; }, std::move(answer));
        return;
    }
    Run<SlotAnswer>("[GameServices] open", [this, filename, strategy] { return slots_.Open(filename, strategy); },
                    std::move(answer));
}

// Of the handle only isOpen and the file name count; the bytes are read from the folder by name
// when the job runs.
void CloudFolderGameServices::ReadBinaryData(const SavedGameMetadata& slot, ReadCallback done) {
    Trace("read '" + slot.filename + "'");
    auto answer = [this, done = std::move(done)](SlotAnswer a) {
        if (!a.message.empty()) engine::Debug::LogWarning("[GameServices] Read failed: " + a.message);
        Trace(std::string("read answered ") + SavedGameRequestStatusName(a.status));
        std::optional<engine::crypto::Bytes> bytes;
        if (a.status == Status::Success) bytes = std::move(a.data);
        CallGuarded("[GameServices] read", done, a.status, bytes);
    };
    if (const Status s = Precheck(slot.filename, true, slot.isOpen); s != Status::Success) {
        Run<SlotAnswer>("[GameServices] read", [s] { SlotAnswer a; a.status = s; return a; }, std::move(answer));
        return;
    }
    Run<SlotAnswer>("[GameServices] read", [this, name = slot.filename] { return slots_.Read(name); }, std::move(answer));
}

void CloudFolderGameServices::CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                                           engine::crypto::Bytes data, OpenCallback done) {
    Trace("commit '" + slot.filename + "', " + std::to_string(data.size()) + " bytes");
    auto answer = [this, done = std::move(done)](SlotAnswer a) {
        if (!a.message.empty()) engine::Debug::LogWarning("[GameServices] Commit failed: " + a.message);
        Trace(std::string("commit answered ") + SavedGameRequestStatusName(a.status));
        std::optional<SavedGameMetadata> next;
        if (a.status == Status::Success) next = a.metadata;
        CallGuarded("[GameServices] commit", done, a.status, next);
    };
    if (const Status s = Precheck(slot.filename, true, slot.isOpen); s != Status::Success) {
        Run<SlotAnswer>("[GameServices] commit", [s] { SlotAnswer a; a.status = s; return a; }, std::move(answer));
        return;
    }
    // The job outlives this call, so the handle and update are copied and the bytes moved in. The
    // size in the trace above is taken before that move.
    Run<SlotAnswer>("[GameServices] commit",
                    [this, slot, update, data = std::move(data)] { return slots_.Commit(slot, update, data); },
                    std::move(answer));
}

void CloudFolderGameServices::FetchAllSavedGames(DataSource, ListCallback done) {
    struct Listing {
        Status status;
        std::vector<SavedGameMetadata> slots;
    };
    const Status s = signedIn_ ? Status::Success : Status::AuthenticationError;
    Run<Listing>(
        "[GameServices] list",
        [this, s] { return Listing{s, s == Status::Success ? slots_.List() : std::vector<SavedGameMetadata>{}}; },
        [done = std::move(done)](Listing l) { CallGuarded("[GameServices] list", done, l.status, l.slots); });
}

void CloudFolderGameServices::ReportProgress(const std::string& achievementId, double percent, DoneCallback done) {
    // Copied now because the worker must not read a plain bool that the main thread writes. When
    // it is false, && skips Report and the file stays untouched.
    const bool signedIn = signedIn_;
    Run<bool>(
        "[GameServices] achievement progress",
        [this, signedIn, achievementId, percent] { return signedIn && achievements_.Report(achievementId, percent); },
        [done = std::move(done)](bool ok) { CallGuarded("[GameServices] achievement progress", done, ok); });
}

void CloudFolderGameServices::IncrementAchievement(const std::string& achievementId, int steps, DoneCallback done) {
    const bool signedIn = signedIn_;
    Run<bool>(
        "[GameServices] achievement increment",
        [this, signedIn, achievementId, steps] { return signedIn && achievements_.Increment(achievementId, steps); },
        [done = std::move(done)](bool ok) { CallGuarded("[GameServices] achievement increment", done, ok); });
}

void CloudFolderGameServices::LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) {
    const bool signedIn = signedIn_;
    Run<std::vector<AchievementState>>(
        "[GameServices] achievements",
        [this, signedIn] {
            if (!signedIn) return std::vector<AchievementState>{};
            // The callback carries no status, so a file that cannot be read gives the same empty
            // list as being signed out or having no progress.
            return achievements_.Load().value_or(std::vector<AchievementState>{});
        },
        [done = std::move(done)](std::vector<AchievementState> list) {
            CallGuarded("[GameServices] achievements", done, list);
        });
}

}  // namespace services
