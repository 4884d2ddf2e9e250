#include "persistence/GoogleAuth.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Serializer.h"
#include "persistence/CloudSave.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/PersistantSave.h"
#include "persistence/TimeSpanText.h"
#include "progression/achievements/AchievementManager.h"

GoogleAuth* GoogleAuth::instance = nullptr;
engine::Event<> GoogleAuth::E_SaveReady;
engine::Event<bool> GoogleAuth::E_AuthComplete;
engine::Event<services::SavedGameRequestStatus> GoogleAuth::E_FailedRequestStatus;
static const engine::StaticReset resetStatics("GoogleAuth", [] { GoogleAuth::ResetForTests(); });

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

std::string GoogleAuth::fakePlayerData::ToString() const {
    return "fakePlayerData. _lastLevel: " + std::to_string(_lastLevel) + ". _diamonds: " + std::to_string(_diamonds) +
           ". playtime: " + totalPlayTime_timespan + ".";
}

void GoogleAuth::Awake() {
    if (instance == nullptr) instance = this;
    useDebugMode = false;
}

void GoogleAuth::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool GoogleAuth::IsUseGoogleAuth() const { return playerData && playerData->useGoogleAuth; }

void GoogleAuth::Settle() {
    saveLoadComplete = true;
    saveReady = false;
}

void GoogleAuth::Auth() {
    if (instance && instance->IsUseGoogleAuth()) {
        GPGS_Manager::Initialize(useDebugMode);
        GPGS_Manager::Auth([self = engine::Ref<GoogleAuth>(instance)](bool success) {
            if (self) self->GoogleAuthAction(success);
        });
        AchievementManager::Init();
        return;
    }
    if (!instance) engine::Debug::LogError("[GoogleAuth] GoogleAuth instance not set!!!");
    Settle();
    E_AuthComplete.Invoke(false);
}

void GoogleAuth::GoogleAuthAction(bool success) {
    GPGS_Manager::ReadSaveData(GPGS_Manager::DEFAULT_FILE_NAME,
                               [self = engine::Ref<GoogleAuth>(this), success](
                                   services::SavedGameRequestStatus status, const std::optional<engine::crypto::Bytes>& bytes) {
                                   if (!self) return;
                                   self->OnSaveRead(status, bytes);
                                   // Raised once the read has ended, when the save is settled:
                                   // the start-up checks again on this event, and raised any
                                   // earlier it would find the save still open and never look
                                   // again.
                                   E_AuthComplete.Invoke(success);
                               });
}

void GoogleAuth::OnSaveRead(services::SavedGameRequestStatus status, const std::optional<engine::crypto::Bytes>& bytes) {
    using Quarn::Utils::ParseTimeSpan;
    engine::Debug::Log(std::string("GPGS auth complete whith status ") + services::SavedGameRequestStatusName(status));
    if (status != services::SavedGameRequestStatus::Success || !bytes || bytes->empty()) {
        Settle();
        E_FailedRequestStatus.Invoke(status);
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    engine::Debug::Log("Data: " + text);
    // A slot that is not the player data's JSON raises here: the local progress stays and the
    // question stays open, so the start-up goes on by its time-out.
    const auto remote = engine::json::FromJson<fakePlayerData>(text);

    const auto remoteTime = ParseTimeSpan(remote.totalPlayTime_timespan);
    const auto localRead = playerData ? ParseTimeSpan(playerData->totalPlayTime_timespan) : std::nullopt;
    const Quarn::Utils::TimeSpan localTime = localRead.value_or(Quarn::Utils::TimeSpan::zero());
    engine::Debug::Log(std::string(Flag(remoteTime.has_value())) + ". Remoute timespan: " + remote.totalPlayTime_timespan +
                       ".\n" + Flag(localRead.has_value()) +
                       ". Local timespan: " + (playerData ? playerData->totalPlayTime_timespan : std::string()));
    engine::Debug::Log("Remoute playerData: " + remote.ToString());

    if (playerData && remoteTime && localTime < *remoteTime) TakeRemote(remote);
    SetSaveReady();

    if (waitActivationData && playerData) {
        playerData->useGoogleAuth = true;
        CloudSave::Save();
        if (refreshChestList) refreshChestList();
    }
}

void GoogleAuth::TakeRemote(const fakePlayerData& remote) {
    engine::Debug::Log("Load remoute save...");
    if (remote.userCardData.empty()) {
        engine::Debug::Log("Use local data for userCardData");
    } else {
        playerData->userChestData = remote.userChestData;
        playerData->userCardData = remote.userCardData;
        playerData->activeArmiesHeap = remote.activeArmiesHeap;
        playerData->userArmiesHeaps = remote.userArmiesHeaps;
    }
    playerData->boostInventory = remote.boostInventory;
    playerData->diamonds(remote._diamonds);
    playerData->lastLevel(remote._lastLevel);
    playerData->totalPlayTime_timespan = remote.totalPlayTime_timespan;
}

void GoogleAuth::SetSaveReady() {
    saveLoadComplete = true;
    saveReady = true;
    E_SaveReady.Invoke();
}

bool GoogleAuth::ActivateGoogleAuth() {
    if (playerData && !playerData->useGoogleAuth) {
        waitActivationData = true;
        Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
        const int32_t before = playerData->lastLevel();
        playerData->useGoogleAuth = true;
        Auth();
        if (refreshChestList) refreshChestList();
        if (playerData->lastLevel() < before) AchievementManager::CalculateAchivmentProgress(before - playerData->lastLevel());
    }
    return GPGS_Manager::IsAutentificated();
}

void GoogleAuth::ResetForTests() {
    instance = nullptr;
    saveReady = saveLoadComplete = useDebugMode = waitActivationData = false;
    refreshChestList = nullptr;
    E_SaveReady.Clear();
    E_AuthComplete.Clear();
    E_FailedRequestStatus.Clear();
}
