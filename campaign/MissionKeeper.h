#pragma once
// Keeps the mission in play beyond the moment: the state at the start of the year, from which
// the year's actions can be taken back one by one (Undo), and the saved mission, from which a
// mission left by a quit, a pause the system never came back from or a crash is continued.
//
// The saved mission is the record of the year's start with the whole journal: continuing puts
// the year's start back and plays this year's actions again through the same commands, so a
// continued mission stands where it stood and goes on exactly as one never interrupted (the
// draws of the rivals and events are in the record; no player action draws one). It is
// written at every year end, after the year's result, and whenever the game may be left: a
// pause, a loss of focus, the quit, the way out to the main menu. It is removed when the
// mission is won or lost, and replaced when another mission (or the same one again) starts.
// Only the record is taken on the main thread; the save writer writes it off the frame
// (persistence/MissionSave.h), and a record unchanged since the last one is not written again.
//
// Without `saving` (the simulator, tests of the rules) nothing is written or read; the year's
// start and Undo work all the same.

#include <optional>
#include <string>

#include "campaign/Commands.h"
#include "campaign/SavedMission.h"

class MissionKeeper {
public:
    // Whether the saved mission is written and read (the game's campaign scene turns it on).
    static bool saving;

    // A mission has begun, its map in place: either the continued one is put back (when
    // Continue chose one) or a new one's first year starts. Called once per campaign scene.
    static void MissionStarted();
    // After the year's result; nothing when the year end decided the mission.
    static void YearEnded();
    // The mission is won or lost: there is nothing to continue.
    static void MissionOver();
    // Writes the saved mission now (the game may be left).
    static void SaveNow();

    // Undo: the last action of this year taken back (with any refused ones after it), by putting
    // the year's start back and giving this year's actions before it again, in order. Refused
    // when this year has no action to take back.
    static Verdict CheckUndo();
    static Verdict Undo();

    // The mission saved by an earlier run, when there is one that can be continued. A pair that
    // does not read, or a record of another format or of no known mission, is kept aside with
    // one log line and none is offered.
    static std::optional<SavedMission> Saved();
    // Chooses the saved mission for the next campaign scene (the caller loads it, with this
    // mission's level and no boosts: they are in the record).
    static void Continue(SavedMission saved);
    // The year's start of the mission in play.
    static const SavedMission& YearStart();
    // What the saved mission holds now: the year's start with the journal so far.
    static SavedMission Current();
};

#include "engine/core/Component.h"

// The keeper's place in a campaign scene: it starts the mission's keeping once the map's
// regions have registered, and saves whenever the game may be left.
class KeepMission : public engine::Component {
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
