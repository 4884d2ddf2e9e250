/*
 * Rescales gold by one plus the event value: 0.1 gives a factor of 1.1.
 */
#include "campaign/events/Event_WanderingArtists.h"

#include "campaign/events/EventMath.h"

void Event_WanderingArtists::ActivateEvent() {
    GameData::Gold(Scaled(1 + GetEventValue(), GameData::Gold()));
}

bool Event_WanderingArtists::IsAvableEvent() {
    return true;
}
