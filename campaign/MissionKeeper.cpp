#include "campaign/MissionKeeper.h"

#include "balance/MissionListSO.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/GameData.h"
#include "campaign/MissionSnapshot.h"
#include "campaign/RegionController.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "engine/json/JsonError.h"
#include "persistence/MissionSave.h"
#include "persistence/PersistantSave.h"

using Quarn::Utils::PersistantSave::MissionSave;
using engine::i18n::Tr;

bool MissionKeeper::saving = false;

namespace {
SavedMission yearStart;
std::optional<SavedMission> chosen;  // by Continue, for the next campaign scene
bool over = false;                   // the mission in play is decided
bool inPlay = false;                 // a mission has started in this scene

const engine::StaticReset resetStatics("MissionKeeper", [] {
    MissionKeeper::saving = false;
    yearStart = {};
    chosen.reset();
    over = false;
    inPlay = false;
});

void Write() {
    if (!MissionKeeper::saving || !inPlay || over) return;
    // The record is taken here; the save writer writes its text and makes it durable off the
    // frame.
    MissionSave::Save([record = MissionKeeper::Current()] { return record.ToJson(); });
}

Verdict Give(const JournalEntry& e) {
    using namespace commands;
    const auto arg = [&e](size_t i) { return i < e.args.size() ? e.args[i] : -1; };
    switch (e.kind) {
        case CommandKind::RaiseArmy: return Execute(RaiseArmy{arg(0), arg(1), static_cast<ArmiesType>(arg(2))});
        case CommandKind::OrderMarch: return Execute(OrderMarch{arg(0), arg(1), arg(2)});
        case CommandKind::MakeOffer: return Execute(MakeOffer{arg(0), arg(1)});
        case CommandKind::BuyUpgrade: return Execute(BuyUpgrade{static_cast<EFactoryType>(arg(0)), arg(1)});
        case CommandKind::EndYear: return Execute(EndYear{});
    }
    return Verdict::Refused(Tr("No such action"));
}

// Gives the entries of this year again, in order. The done ones go through the commands; a
// refused one changed nothing when it was given, so it is only written into the journal again
// (giving it again would show its refusal once more).
void Replay(const std::vector<JournalEntry>& entries) {
    for (const JournalEntry& e : entries) {
        if (!e.done) {
            Journal::Current().Record(e);
            continue;
        }
        if (!Give(e))
            engine::Debug::LogWarning("[Mission] An action of the year is refused when given again: kind " +
                                      std::to_string(static_cast<int32_t>(e.kind)));
    }
}

// Where this year's entries begin: they are the last ones, given in the year of the year's start.
size_t YearBegins(const Journal& journal, int32_t year) {
    size_t from = journal.entries.size();
    while (from > 0 && journal.entries[from - 1].year == year) --from;
    return from;
}

std::vector<JournalEntry> ThisYear() {
    const std::vector<JournalEntry>& all = Journal::Current().entries;
    return {all.begin() + static_cast<std::ptrdiff_t>(YearBegins(Journal::Current(), yearStart.year)), all.end()};
}

// Puts the year's start back and gives `entries` again.
bool Rewind(const std::vector<JournalEntry>& entries, std::string& error) {
    if (!snapshot::Restore(yearStart, error)) return false;
    Replay(entries);
    return true;
}
}  // namespace

void MissionKeeper::MissionStarted() {
    over = false;
    inPlay = true;
    if (chosen) {
        SavedMission record = std::move(*chosen);
        chosen.reset();
        // The record's journal up to this year's entries is the year start's own.
        const size_t from = YearBegins(record.journal, record.year);
        const std::vector<JournalEntry> year(record.journal.entries.begin() + static_cast<std::ptrdiff_t>(from),
                                             record.journal.entries.end());
        record.journal.entries.resize(from);
        yearStart = std::move(record);
        std::string error;
        if (Rewind(year, error)) {
            engine::Debug::Log("[Mission] Continued: " + yearStart.mapName + ", year " + std::to_string(yearStart.year));
            return;
        }
        // Kept aside with its one log line; the mission starts anew.
        if (saving) MissionSave::KeepAside("it does not fit its map: " + error);
        else engine::Debug::LogWarning("[Mission] The mission to continue does not fit its map: " + error);
    }
    yearStart = snapshot::Capture();
    Write();
}

void MissionKeeper::YearEnded() {
    if (!inPlay || over) return;
    yearStart = snapshot::Capture();
    Write();
}

void MissionKeeper::MissionOver() {
    // Only a kept mission: the tutorial's lesson, say, ends without touching the saved one.
    if (!inPlay) return;
    over = true;
    if (saving) MissionSave::Remove();
}

void MissionKeeper::SaveNow() { Write(); }

Verdict MissionKeeper::CheckUndo() {
    if (!inPlay || over) return Verdict::Refused(Tr("No mission to take back"));
    for (const JournalEntry& e : ThisYear())
        if (e.done && e.kind != CommandKind::EndYear) return Verdict::Done();
    return Verdict::Refused(Tr("Nothing to take back this year"));
}

Verdict MissionKeeper::Undo() {
    if (Verdict v = CheckUndo(); !v) return v;
    std::vector<JournalEntry> year = ThisYear();
    while (!year.empty() && !year.back().done) year.pop_back();
    if (!year.empty()) year.pop_back();
    std::string error;
    if (!Rewind(year, error)) {
        engine::Debug::LogError("[Mission] Undo failed: " + error);
        return Verdict::Refused(Tr("It cannot be taken back"));
    }
    Write();
    return Verdict::Done();
}

std::optional<SavedMission> MissionKeeper::Saved() {
    if (!saving) return std::nullopt;
    std::string fault;
    const std::optional<std::string> json = MissionSave::Read(fault);
    if (!json) {
        if (!fault.empty()) MissionSave::KeepAside(fault);
        return std::nullopt;
    }
    SavedMission record;
    try {
        record = SavedMission::FromJson(*json);
    } catch (const engine::json::JsonError& e) {
        MissionSave::KeepAside(std::string("not a saved mission: ") + e.what());
        return std::nullopt;
    }
    if (record.format != SavedMission::kFormat) {
        MissionSave::KeepAside("format " + std::to_string(record.format) + ", this game reads format " +
                               std::to_string(SavedMission::kFormat));
        return std::nullopt;
    }
    const auto& missions = MissionListSO::Shared().mission;
    if (record.levelId < 0 || static_cast<size_t>(record.levelId) >= missions.size()) {
        MissionSave::KeepAside("no mission " + std::to_string(record.levelId));
        return std::nullopt;
    }
    return record;
}

void MissionKeeper::Continue(SavedMission saved) {
    ActiveMissionData::levelId = saved.levelId;
    ActiveMissionData::boosts.clear();
    chosen = std::move(saved);
}

const SavedMission& MissionKeeper::YearStart() { return yearStart; }

SavedMission MissionKeeper::Current() {
    SavedMission record = yearStart;
    record.journal = Journal::Current();
    return record;
}

void KeepMission::Update() {
    if (started_) return;
    const RegionController* rc = RegionController::controller;
    if (!rc || rc->regions.empty() || !rc->map) return;
    started_ = true;
    MissionKeeper::MissionStarted();
}

void KeepMission::OnApplicationPause(bool paused) {
    if (!paused) return;
    MissionKeeper::SaveNow();
    // The system may end a paused game without another word: the save is on disk before the
    // pause returns (no frame is drawn while paused).
    Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
}

void KeepMission::OnApplicationFocus(bool focused) {
    if (!focused) MissionKeeper::SaveNow();
}

void KeepMission::OnApplicationQuit() { MissionKeeper::SaveNow(); }

void KeepMission::OnDestroy() {
    if (!started_) return;
    MissionKeeper::SaveNow();
    inPlay = false;
}
