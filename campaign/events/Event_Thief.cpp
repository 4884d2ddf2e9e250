/*
 * Touches gold alone, rescaling it by one minus the event value.
 */
#include "campaign/events/Event_Thief.h"

#include "campaign/events/EventMath.h"

void Event_Thief::ActivateEvent() {
    GameData::Gold(Scaled(1 - GetEventValue(), GameData::Gold()));
}

bool Event_Thief::IsAvableEvent() {
    return true;
}
