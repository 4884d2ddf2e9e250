#include "persistence/GoogleAuth.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Serializer.h"
#include "persistence/CloudSave.h"
#include "persistence/GPGS_Manager.h"
#include "persistence/PersistantSave.h"
#include "persistence/PlayerNotices.h"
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
    // The first component awake stays the instance; a later one does not replace it.
    if (instance == nullptr) instance = this;
    useDebugMode = false;
}

void GoogleAuth::OnDestroy() {
    // Destroying a second component must not unregister the one in use.
    if (instance == this) instance = nullptr;
}

bool GoogleAuth::IsUseGoogleAuth() const { return playerData && playerData->useGoogleAuth; }

// Ends the wait without a usable cloud save: loading is complete, but saveReady stays false and
// E_SaveReady is not raised.
void GoogleAuth::Settle() {
    saveLoadComplete = true;
    saveReady = false;
}

void GoogleAuth::Auth() {
    if (instance && instance->IsUseGoogleAuth()) {
        GPGS_Manager::Initialize(useDebugMode);
        // The answer can arrive after the component is gone, so the Ref is tested before use.
        GPGS_Manager::Auth([self = engine::Ref<GoogleAuth>(instance)](bool success) {
            if (self) self->GoogleAuthAction(success);
        });
        // Runs once Initialize has set the reporting functions, without waiting for the sign-in
        // answer.
        AchievementManager::Init();
        return;
    }
    if (!instance) engine::Debug::LogError("[GoogleAuth] GoogleAuth instance not set!!!");
    Settle();
    E_AuthComplete.Invoke(false);
}

void GoogleAuth::GoogleAuthAction(bool success) {
    if (!success && waitActivationData) FailActivation();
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

namespace {
// Why the slot's values cannot be a player's, or empty when they can: read into a player data
// record of its own, the same checks as a local save's, and a play time that is not below zero.
std::string RemoteOutOfRange(const std::string& text, const std::optional<Quarn::Utils::TimeSpan>& playTime) {
    PlayerDataSO probe;
    probe.FromJsonOverwrite(text);
    std::string fault = probe.OutOfRange();
    if (fault.empty() && playTime && playTime->count() < 0) fault = "totalPlayTime_timespan is below zero";
    return fault;
}
}  // namespace

void GoogleAuth::OnSaveRead(services::SavedGameRequestStatus status, const std::optional<engine::crypto::Bytes>& bytes) {
    using Quarn::Utils::ParseTimeSpan;
    using Quarn::Utils::PersistantSave::PersistantSave;
    engine::Debug::Log(std::string("GPGS auth complete whith status ") + services::SavedGameRequestStatusName(status));
    if (status != services::SavedGameRequestStatus::Success || !bytes || bytes->empty()) {
        Settle();
        E_FailedRequestStatus.Invoke(status);
        // An empty slot (a first sign-in anywhere) takes the local progress at once; a slot that
        // could not be read is not written over from here.
        if (status == services::SavedGameRequestStatus::Success) FinishActivation();
        else waitActivationData = false;
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    engine::Debug::Log("Data: " + text);
    fakePlayerData remote;
    try {
        remote = engine::json::FromJson<fakePlayerData>(text);
    } catch (const std::exception& error) {
        // The slot is not the player data's JSON: it is kept aside, the local progress stays,
        // and the next cloud write replaces the slot.
        const std::string kept = PersistantSave::KeepBytesAside(kUnreadableSlotName, text);
        engine::Debug::LogError(std::string("[GoogleAuth] The cloud save does not read (") + error.what() + ")" +
                                (kept.empty() ? "" : "; kept as " + kept));
        persistence::PostNotice(kUnreadableSlotNotice);
        SetSaveReady();
        FinishActivation();
        return;
    }

    const auto remoteTime = ParseTimeSpan(remote.totalPlayTime_timespan);
    const auto localRead = playerData ? ParseTimeSpan(playerData->totalPlayTime_timespan) : std::nullopt;
    const Quarn::Utils::TimeSpan localTime = localRead.value_or(Quarn::Utils::TimeSpan::zero());
    engine::Debug::Log(std::string(Flag(remoteTime.has_value())) + ". Remoute timespan: " + remote.totalPlayTime_timespan +
                       ".\n" + Flag(localRead.has_value()) +
                       ". Local timespan: " + (playerData ? playerData->totalPlayTime_timespan : std::string()));
    engine::Debug::Log("Remoute playerData: " + remote.ToString());

    // A copy with values no player can have loses every merge, whatever its play time.
    std::string fault;
    try {
        fault = RemoteOutOfRange(text, remoteTime);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    if (!fault.empty()) engine::Debug::LogWarning("[GoogleAuth] The cloud save is not taken: " + fault);

    if (playerData) {
        // The copy that loses is kept aside, never destroyed: the local one before the remote
        // replaces it, the remote one before the next cloud write does.
        if (fault.empty() && remoteTime && localTime < *remoteTime) {
            const std::string kept = PersistantSave::KeepCopyAside(*playerData, kLostMergeLabel);
            engine::Debug::Log("[GoogleAuth] The cloud save has the longer play time; the local progress is kept as " +
                               (kept.empty() ? std::string("(not kept)") : kept));
            TakeRemote(remote);
        } else {
            const std::string kept = PersistantSave::KeepBytesAside(kLostSlotName, text);
            engine::Debug::Log("[GoogleAuth] The local progress stays; the cloud save is kept as " +
                               (kept.empty() ? std::string("(not kept)") : kept));
        }
    }
    SetSaveReady();
    FinishActivation();
}

void GoogleAuth::FailActivation() {
    waitActivationData = false;
    if (playerData) {
        playerData->useGoogleAuth = flagBeforeActivation;
        Quarn::Utils::PersistantSave::PersistantSave::SaveToPersistant();
    }
    engine::Debug::LogWarning("[GoogleAuth] Sign-in failed; useGoogleAuth is back to " + std::string(Flag(flagBeforeActivation)));
    persistence::PostNotice(kSignInFailedNotice);
    if (refreshChestList) refreshChestList();
}

void GoogleAuth::FinishActivation() {
    if (waitActivationData && playerData) {
        waitActivationData = false;
        playerData->useGoogleAuth = true;
        CloudSave::Save();
        if (refreshChestList) refreshChestList();
        // Wins made before signing in were reported to no one; the merged progress says how
        // many missions are won.
        AchievementManager::ReportWonLevels(playerData->lastLevel());
    }
}

void GoogleAuth::TakeRemote(const fakePlayerData& remote) {
    engine::Debug::Log("Load remoute save...");
    // These four members are taken together or not at all, so that cards from one save never end
    // up beside armies from the other.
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
    // Copying the play time makes both sides equal, so reading the same slot again does not
    // replace the local progress.
    playerData->totalPlayTime_timespan = remote.totalPlayTime_timespan;
}

void GoogleAuth::SetSaveReady() {
    saveLoadComplete = true;
    saveReady = true;
    E_SaveReady.Invoke();
}

bool GoogleAuth::ActivateGoogleAuth() {
    // Also with the flag set but nobody signed in (a sign-in that failed, or no network at
    // start): the button then tries again.
    if (playerData && !waitActivationData && (!playerData->useGoogleAuth || !GPGS_Manager::IsAutentificated())) {
        waitActivationData = true;
        flagBeforeActivation = playerData->useGoogleAuth;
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
    saveReady = saveLoadComplete = useDebugMode = waitActivationData = flagBeforeActivation = false;
    refreshChestList = nullptr;
    E_SaveReady.Clear();
    E_AuthComplete.Clear();
    E_FailedRequestStatus.Clear();
}
