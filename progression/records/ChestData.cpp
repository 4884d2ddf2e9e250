/*
 * The state tests read the stored ready text afresh on each call and compare it at millisecond
 * precision, so no cached moment can differ from the text.
 */
#include "progression/records/ChestData.h"

using progression::UtcClock;
using progression::UtcTime;

UtcTime ChestData::openTime() const {
    if (_openTime.empty()) return UtcClock::Earliest();
    return UtcClock::FromText(_openTime).value_or(UtcClock::Earliest());
}

void ChestData::openTime(UtcTime value) { _openTime = UtcClock::ToText(value); }

bool ChestData::IsUnlocking() const { return IsStarted() && UtcClock::Exact() < openTime(); }

bool ChestData::IsReady() const { return IsStarted() && UtcClock::Exact() >= openTime(); }
