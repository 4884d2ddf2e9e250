#pragma once
// A chest the player holds. Its timer is the moment, in UTC, at which it becomes ready; the
// text is empty while the timer has not been started.

#include <string>

#include "balance/ChestConfig.h"
#include "engine/json/Fields.h"
#include "progression/UtcClock.h"

struct ChestData {
    ChestType chestType = ChestType::NONE;
    // The ready moment as text (UtcClock::ToText), empty when not started.
    std::string _openTime;

    // UtcClock::Earliest() when not started. A text that does not read (a damaged record) also
    // counts as not started, so one bad record never blocks the chest list.
    progression::UtcTime openTime() const;
    void openTime(progression::UtcTime value);

    bool IsStarted() const { return openTime() != progression::UtcClock::Earliest(); }
    // Started and the clock still before the ready moment.
    bool IsUnlocking() const;
    // Started and the clock past the ready moment.
    bool IsReady() const;
};
REALMS_KEYED_FIELDS(ChestData, (chestType, "chestType"), (_openTime, "_openTime"));
