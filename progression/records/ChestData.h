#pragma once
// A chest the player holds. Its timer is the moment, in UTC, at which it becomes ready; the
// text is empty while the timer has not been started.

#include <string>

#include "balance/ChestConfig.h"
#include "engine/json/Fields.h"
#include "progression/records/UtcClock.h"

struct ChestData {
    ChestType chestType = ChestType::NONE;
    // The ready moment as text (UtcClock::ToText), empty when not started.
    std::string _openTime;

    // UtcClock::Earliest() when not started. A text that does not read (a damaged record) also
    // counts as not started, so one bad record never blocks the chest list.
    progression::UtcTime openTime() const;
    void openTime(progression::UtcTime value);

    bool IsStarted() const { return openTime() != progression::UtcClock::Earliest(); }
    // Started and the exact clock still before the ready moment.
    bool IsUnlocking() const;
    // Started and the exact clock at or past the ready moment: the two never leave a gap.
    bool IsReady() const;
};
REALMS_KEYED_FIELDS(ChestData, (chestType, "chestType"), (_openTime, "_openTime"));

// Names one chest of the player's list across calls, where a pointer into the list would dangle
// as soon as the list grows: a popup or an ad reward looks the chest up again by it
// (ChestManager::Find). A started chest is the only one with its ready moment, since only one
// chest unlocks at a time.
struct ChestHandle {
    ChestType chestType = ChestType::NONE;
    std::string _openTime;

    static ChestHandle Of(const ChestData& chest) { return {chest.chestType, chest._openTime}; }
    bool Names(const ChestData& chest) const { return chest.chestType == chestType && chest._openTime == _openTime; }
    bool empty() const { return chestType == ChestType::NONE; }
};
