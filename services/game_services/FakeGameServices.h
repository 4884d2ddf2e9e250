/*
 * Answers requests from two maps and scripted settings, without files or a worker. A request is
 * recorded first, then its status and any change to the maps are settled during the call, and just
 * the callback waits in `delivery`. Sign-in is the exception: signedIn changes when its answer is
 * delivered, so while that answer is held, other requests still count as signed out. Slots, bytes
 * and lists handed to callbacks are copies taken at call time, so later changes to the maps do not
 * alter an answer already queued.
 */
#pragma once
// The game-services test double: slots and achievements in memory, every call recorded, and
// answers the test can script. Answers arrive through the main-thread queue like the
// backend's (set `delivery.hold` to release them when the test wants).

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/common/ScriptedDelivery.h"
#include "services/game_services/IGameServices.h"

namespace services {

class FakeGameServices final : public IGameServices {
public:
    struct Slot {
        SavedGameMetadata metadata;
        engine::crypto::Bytes data;
    };
    struct Commit {
        std::string filename;
        SavedGameMetadataUpdate update;
        engine::crypto::Bytes data;
    };

    // Scripting.
    bool signInSucceeds = true;
    // Used only while signed in; signed out, AuthenticationError wins. Unset means Success.
    std::optional<SavedGameRequestStatus> openStatus, readStatus, commitStatus;  // forced answers
    bool achievementsSucceed = true;
    ScriptedDelivery delivery;

    // State; a test may seed slots and achievements, or sign in directly.
    bool signedIn = false;
    // The key should equal metadata.filename, since the handle a test gets back carries that name
    // and reads and commits look it up here. The map's order also makes listings come out sorted
    // by name.
    std::map<std::string, Slot> slots;
    std::map<std::string, AchievementState> achievements;

    // Records.
    std::vector<std::string> calls;  // "Initialize", "Authenticate", "Open Save", "Read Save", ...
    std::optional<GameServicesConfig> config;
    std::vector<Commit> commits;

    void Initialize(const GameServicesConfig& c) override {
        calls.push_back("Initialize");
        config = c;
    }
    void Authenticate(DoneCallback done) override {
        calls.push_back("Authenticate");
        delivery.Deliver("[GameServices] sign-in", [this, done] {
            // signInSucceeds is read at delivery, so a test can still change it while the answer
            // is held.
            signedIn = signInSucceeds;
            if (done) done(signedIn);
        });
    }
    bool IsAuthenticated() const override { return signedIn; }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource, ConflictResolutionStrategy,
                                             OpenCallback done) override {
        calls.push_back("Open " + filename);
        const SavedGameRequestStatus s = StatusFor(openStatus);
        std::optional<SavedGameMetadata> slot;
        if (s == SavedGameRequestStatus::Success) {
            auto it = slots.find(filename);
            // An unknown slot opens empty, with no played time and the epoch as its time, and is
            // not added to `slots`; it shows in FetchAllSavedGames once a commit stores it.
            slot = it != slots.end() ? it->second.metadata : SavedGameMetadata{filename, {}, {}, {}, true};
            slot->isOpen = true;
        }
        delivery.Deliver("[GameServices] open", [done, s, slot] { if (done) done(s, slot); });
    }
    void ReadBinaryData(const SavedGameMetadata& slot, ReadCallback done) override {
        calls.push_back("Read " + slot.filename);
        const SavedGameRequestStatus s = StatusFor(readStatus);
        std::optional<engine::crypto::Bytes> bytes;
        if (s == SavedGameRequestStatus::Success) {
            auto it = slots.find(slot.filename);
            // Success on an unknown slot gives an empty Bytes, which differs from the missing
            // value a failed read gives.
            bytes = it != slots.end() ? it->second.data : engine::crypto::Bytes{};
        }
        delivery.Deliver("[GameServices] read", [done, s, bytes] { if (done) done(s, bytes); });
    }
    void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update, engine::crypto::Bytes data,
                      OpenCallback done) override {
        calls.push_back("Commit " + slot.filename);
        // Recorded before the status is known, so refused commits show up too. `data` is copied
        // here because it is moved into the slot below.
        commits.push_back({slot.filename, update, data});
        const SavedGameRequestStatus s = StatusFor(commitStatus);
        std::optional<SavedGameMetadata> next;
        if (s == SavedGameRequestStatus::Success) {
            Slot& stored = slots[slot.filename];
            stored.metadata = slot;
            // Unset fields fall back to the handle and not to the stored slot: a handle with 60000
            // ms and no new played time stores 60000, even if the slot held 90000.
            stored.metadata.description = update.description.value_or(slot.description);
            stored.metadata.totalTimePlayed = update.playedTime.value_or(slot.totalTimePlayed);
            stored.metadata.lastModifiedTimestamp = WallClock::now();
            stored.metadata.isOpen = true;
            stored.data = std::move(data);
            next = stored.metadata;
        }
        delivery.Deliver("[GameServices] commit", [done, s, next] { if (done) done(s, next); });
    }
    void FetchAllSavedGames(DataSource, ListCallback done) override {
        calls.push_back("FetchAll");
        const SavedGameRequestStatus s = StatusFor(std::nullopt);
        std::vector<SavedGameMetadata> list;
        if (s == SavedGameRequestStatus::Success)
            for (const auto& [name, slot] : slots) list.push_back(slot.metadata);
        delivery.Deliver("[GameServices] list", [done, s, list] { if (done) done(s, list); });
    }

    void ReportProgress(const std::string& id, double percent, DoneCallback done) override {
        // std::to_string writes six decimals, so 50 percent on an achievement "win" is recorded as
        // "ReportProgress win 50.000000".
        calls.push_back("ReportProgress " + id + " " + std::to_string(percent));
        const bool ok = signedIn && achievementsSucceed;
        if (ok) {
            auto& a = achievements[id];
            a.id = id;
            a.percentComplete = std::max(a.percentComplete, percent);
        }
        delivery.Deliver("[GameServices] achievement progress", [done, ok] { if (done) done(ok); });
    }
    void IncrementAchievement(const std::string& id, int steps, DoneCallback done) override {
        calls.push_back("Increment " + id + " " + std::to_string(steps));
        // Steps of zero or less answer false and leave no entry behind, though the call is still
        // recorded.
        const bool ok = signedIn && achievementsSucceed && steps > 0;
        if (ok) {
            auto& a = achievements[id];
            a.id = id;
            a.currentSteps += steps;
        }
        delivery.Deliver("[GameServices] achievement increment", [done, ok] { if (done) done(ok); });
    }
    void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) override {
        calls.push_back("LoadAchievements");
        std::vector<AchievementState> list;
        if (signedIn)
            for (const auto& [id, a] : achievements) list.push_back(a);
        delivery.Deliver("[GameServices] achievements", [done, list] { if (done) done(list); });
    }

private:
    SavedGameRequestStatus StatusFor(const std::optional<SavedGameRequestStatus>& forced) const {
        if (!signedIn) return SavedGameRequestStatus::AuthenticationError;
        return forced.value_or(SavedGameRequestStatus::Success);
    }
};

}  // namespace services
