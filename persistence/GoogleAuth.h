#pragma once
// Sign-in and the start-up read of the cloud slot. Created with the start-up scene and kept
// for the whole process.
//
//   Auth()     cloud saving on: initialise the client, sign in, start the achievements, then
//              read the slot "Save" and take the remote progress when its play time is longer
//              than the local one; E_AuthComplete(signed in) is raised when that read has ended
//              (so the save is settled by then). Cloud saving off: settled at once
//              (saveLoadComplete, no save ready, E_AuthComplete(false)). The flag is the
//              player's own: the save files must have been loaded before Auth() is asked.
//
// The merge takes diamonds, last level, boosts and play time from the remote copy, and its
// chests, cards and decks too unless its card list is empty. The tutorial and sign-in flags
// always stay local; equal play times keep the local copy; a remote play time that does not
// read keeps the local copy, and so does a remote copy with values no player can have
// (PlayerDataSO::OutOfRange, or a play time below zero). The copy that loses is kept aside,
// never destroyed, and named in one log line: the local one as a save pair in
// "PlayerDataSO.pso.cloud-merge-<UTC time>/", the remote one as "cloud-Save-<UTC time>" beside
// the saves (the newest three of each). A slot that is not the player data's JSON is kept aside
// as "unreadable-cloud-Save-<UTC time>", the player is told once (kUnreadableSlotNotice), the
// local progress stays and the save is settled, so the next cloud write replaces the slot.
//
// ActivateGoogleAuth (the sign-in button) signs in whenever nobody is signed in; a sign-in that
// fails puts `useGoogleAuth` back to what it was (saved), tells the player (kSignInFailedNotice)
// and leaves the button to try again. After a sign-in from the button the local progress is
// uploaded once the slot has been read (or found empty); a slot whose read failed is not
// written over then.
//
// saveLoadComplete never goes back to false within a process.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/crypto/Bytes.h"
#include "engine/i18n/Tr.h"
#include "engine/json/Fields.h"
#include "progression/records/PlayerDataSO.h"
#include "services/game_services/IGameServices.h"

class GoogleAuth : public engine::Component {
public:
    // A downloaded payload, read member by member by name.
    struct fakePlayerData {
        int32_t _lastLevel = 0;
        int32_t _diamonds = 0;
        decltype(PlayerDataSO::boostInventory) boostInventory{};
        decltype(PlayerDataSO::userChestData) userChestData{};
        decltype(PlayerDataSO::userCardData) userCardData{};
        int32_t activeArmiesHeap = 0;
        decltype(PlayerDataSO::userArmiesHeaps) userArmiesHeaps = PlayerDataSO().userArmiesHeaps;  // 4 empty decks
        bool tutorialComplete = false;
        bool useGoogleAuth = false;
        std::string totalPlayTime_timespan;

        // "fakePlayerData. _lastLevel: 3. _diamonds: 50. playtime: 00:10:00."
        std::string ToString() const;
    };

    static GoogleAuth* instance;
    PlayerDataSO* playerData = &PlayerDataSO::Shared();

    static engine::Event<> E_SaveReady;
    static engine::Event<bool> E_AuthComplete;
    static engine::Event<services::SavedGameRequestStatus> E_FailedRequestStatus;

    static inline bool saveReady = false;
    static inline bool saveLoadComplete = false;
    static inline bool useDebugMode = false;
    static inline bool waitActivationData = false;

    // The notices are queued in English and translated where they are shown.
    static constexpr const char* kUnreadableSlotNotice =
        engine::i18n::Mark("Your cloud save could not be read; it is kept on this device and cloud saving goes on");
    static constexpr const char* kSignInFailedNotice =
        engine::i18n::Mark("Sign-in failed; cloud saving is still off. Press the sign-in button to try again");
    static constexpr const char* kLostMergeLabel = "cloud-merge";
    static constexpr const char* kLostSlotName = "cloud-Save";
    static constexpr const char* kUnreadableSlotName = "unreadable-cloud-Save";

    // Refreshes the chest list screen when one exists; the screen sets it while it lives.
    static inline std::function<void()> refreshChestList;

    static void Auth();
    // Turns cloud saving on; returns whether the user is signed in.
    bool ActivateGoogleAuth();
    bool IsUseGoogleAuth() const;
    void GoogleAuthAction(bool success);
    static void SetSaveReady();

    void Awake() override;
    void OnDestroy() override;

    // For tests: the static state of a new process.
    static void ResetForTests();

private:
    void OnSaveRead(services::SavedGameRequestStatus status, const std::optional<engine::crypto::Bytes>& bytes);
    void TakeRemote(const fakePlayerData& remote);
    // The end of a sign-in the button started: the flag is set and the progress uploaded.
    void FinishActivation();
    // A sign-in the button started has failed.
    void FailActivation();
    static inline bool flagBeforeActivation = false;
    static void Settle();
};

REALMS_KEYED_FIELDS(GoogleAuth::fakePlayerData, (_lastLevel, "_lastLevel"), (_diamonds, "_diamonds"),
                    (boostInventory, "boostInventory"), (userChestData, "userChestData"),
                    (userCardData, "userCardData"), (activeArmiesHeap, "activeArmiesHeap"),
                    (userArmiesHeaps, "userArmiesHeaps"), (tutorialComplete, "tutorialComplete"),
                    (useGoogleAuth, "useGoogleAuth"), (totalPlayTime_timespan, "totalPlayTime_timespan"));
