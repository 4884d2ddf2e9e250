/*
 * Connects the game to the saved-game slots and achievements of the installed game services
 * client. Initialize configures the client, and a successful Auth keeps it in savedGameClient,
 * which the slot calls require. Reading or writing first opens a slot and remembers its metadata
 * in currentGameMetadata; later writes commit to that slot directly. Answers come through
 * callbacks, so the sign-in is checked again before a callback uses the client.
 */
#include "persistence/GPGS_Manager.h"

#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "persistence/TimeSpanText.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/records/PlayerDataSO.h"
#include "services/game_services/GameServices.h"

PlayerDataSO* GPGS_Manager::playerData = &PlayerDataSO::Shared();
static const engine::StaticReset resetStatics("GPGS_Manager", [] { GPGS_Manager::ResetForTests(); });

namespace {

services::IGameServices& Client() { return services::GameServices::Instance(); }

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

bool GPGS_Manager::IsAutentificated() {
    // The kept interface must still be the installed client (tests and shutdown swap it).
    return savedGameClient != nullptr && savedGameClient == &Client() && savedGameClient->IsAuthenticated();
}

void GPGS_Manager::Initialize(bool debug) {
    services::GameServicesConfig config;
    config.enableSavedGames = true;
    config.debugLogging = debug;
    Client().Initialize(config);
    // The achievements report through the same client.
    AchievementManager::reportProgress = [](const std::string& id, double percent, AchievementManager::Done done) {
        // Client() is looked up at each report, so a client swapped in after Initialize receives
        // it.
        Client().ReportProgress(id, percent, std::move(done));
    };
    AchievementManager::incrementAchievement = [](const std::string& id, int32_t steps, AchievementManager::Done done) {
        Client().IncrementAchievement(id, steps, std::move(done));
    };
}

void GPGS_Manager::Auth(std::function<void(bool)> onAuth) {
    Client().Authenticate([onAuth = std::move(onAuth)](bool success) {
        // The client is kept before onAuth runs, so a callback that reads or writes a slot at once
        // can pass IsAutentificated.
        if (success) savedGameClient = &Client();
        if (onAuth) onAuth(success);
    });
}

void GPGS_Manager::OpenSavedData(const std::string& filename, OnOpen onDataOpen) {
    if (!IsAutentificated()) {
        if (onDataOpen) onDataOpen(Status::AuthenticationError, std::nullopt);
        return;
    }
    savedGameClient->OpenWithAutomaticConflictResolution(filename, services::DataSource::ReadCacheOrNetwork,
                                                         services::ConflictResolutionStrategy::UseLongestPlaytime,
                                                         std::move(onDataOpen));
}

void GPGS_Manager::ReadSaveData(const std::string& fileName, OnRead onDataRead) {
    if (!IsAutentificated()) {
        if (onDataRead) onDataRead(Status::AuthenticationError, std::nullopt);
        return;
    }
    OpenSavedData(fileName, [onDataRead = std::move(onDataRead)](Status status, const std::optional<Metadata>& slot) {
        if (status != Status::Success || !slot) return;
        // Remembered so that a later WriteSaveData commits to this slot without opening one.
        currentGameMetadata = slot;
        // The open may answer after the client was swapped or signed out, so the kept pointer is
        // checked again before use.
        if (!IsAutentificated()) return;
        savedGameClient->ReadBinaryData(*slot, onDataRead);
    });
}

void GPGS_Manager::GetSavesList(OnList onReceiveList) {
    if (!IsAutentificated()) {
        if (onReceiveList) onReceiveList(Status::AuthenticationError, std::nullopt);
        return;
    }
    // The list is asked from the network alone, while OpenSavedData also accepts the cache.
    savedGameClient->FetchAllSavedGames(services::DataSource::ReadNetworkOnly,
                                        [onReceiveList = std::move(onReceiveList)](
                                            Status status, const std::vector<Metadata>& list) {
                                            if (onReceiveList) onReceiveList(status, list);
                                        });
}

void GPGS_Manager::WriteSaveData(engine::crypto::Bytes data) {
    // An empty payload is dropped here, so it never replaces the contents of a slot.
    if (!IsAutentificated() || data.empty()) return;
    if (currentGameMetadata) {
        Commit(*currentGameMetadata, std::move(data));
        return;
    }
    // With no slot known, the default file is opened first. The lambda owns the payload until then
    // and is mutable so that it can move it into Commit.
    OpenSavedData(DEFAULT_FILE_NAME, [data = std::move(data)](Status status, const std::optional<Metadata>& slot) mutable {
        engine::Debug::Log(std::string("Cloud data write status ") + services::SavedGameRequestStatusName(status));
        if (status != Status::Success || !slot) return;
        currentGameMetadata = slot;
        Commit(*slot, std::move(data));
    });
}

void GPGS_Manager::Commit(const Metadata& slot, engine::crypto::Bytes data) {
    if (!IsAutentificated()) return;
    services::SavedGameMetadataUpdate update;
    update.description = SlotDescription(LocalNow());
    if (playerData) {
        // The longest-playtime choice in OpenSavedData weighs copies by this time, so it is sent
        // along with the data. A total that does not parse leaves playedTime as the update was
        // built.
        if (auto played = Quarn::Utils::ParseTimeSpan(playerData->totalPlayTime_timespan))
            update.playedTime = std::chrono::duration_cast<std::chrono::milliseconds>(*played);
    }
    savedGameClient->CommitUpdate(slot, update, std::move(data), [](Status status, const std::optional<Metadata>& next) {
        // A commit hands back fresh metadata, and the next write starts from it; after a failure
        // the earlier metadata stays.
        if (status == Status::Success && next) currentGameMetadata = next;
    });
}

// std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The clock
// takes seconds of the day: 14:05:09 is 50400 + 300 + 9 = 50709.
std::string GPGS_Manager::SlotDescription(const std::tm& local) {
    using namespace engine::i18n;
    // TRANSLATORS: the description of the cloud save in the platform's list of saved games;
    // {date} is day.month.year, {time} hours:minutes:seconds.
    return Tr("Saved game at {date} {time}",
              {{"date", Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)},
               {"time", Clock(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec)}});
}

void GPGS_Manager::ResetForTests() {
    savedGameClient = nullptr;
    currentGameMetadata.reset();
    playerData = &PlayerDataSO::Shared();
}
