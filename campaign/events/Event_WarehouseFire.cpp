/*
 * Reads the event value once and rescales gold, wood, iron and food by one minus it, leaving the
 * population alone.
 */
#include "campaign/events/Event_WarehouseFire.h"

#include "campaign/events/EventMath.h"

void Event_WarehouseFire::ActivateEvent() {
    const float v = GetEventValue();
    GameData::Gold(Scaled(1 - v, GameData::Gold()));
    GameData::Wood(Scaled(1 - v, GameData::Wood()));
    GameData::Iron(Scaled(1 - v, GameData::Iron()));
    GameData::Food(Scaled(1 - v, GameData::Food()));
}

bool Event_WarehouseFire::IsAvableEvent() {
    return true;
}
