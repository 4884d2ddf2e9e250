/*
 * Adds a truncated share of the gold held: a value of 0.25 on 1001 gold adds 250.
 */
#include "campaign/events/Event_FoundTreasure.h"

#include "campaign/events/EventMath.h"

void Event_FoundTreasure::ActivateEvent() {
    GameData::Gold(saturating::Add(GameData::Gold(), Scaled(GetEventValue(), GameData::Gold())));
}

bool Event_FoundTreasure::IsAvableEvent() {
    return GameData::Gold() < 10000;
}
