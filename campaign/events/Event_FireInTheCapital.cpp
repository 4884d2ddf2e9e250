/*
 * Reads the event value once, so gold, wood, iron, food and the population all lose by the same
 * figure.
 */
#include "campaign/events/Event_FireInTheCapital.h"

#include "campaign/events/EventMath.h"

void Event_FireInTheCapital::ActivateEvent() {
    const float v = GetEventValue();
    GameData::Gold(Scaled(1 - v, GameData::Gold()));
    GameData::Wood(Scaled(1 - v, GameData::Wood()));
    GameData::Iron(Scaled(1 - v, GameData::Iron()));
    GameData::Food(Scaled(1 - v, GameData::Food()));
    LosePopulation(v);
}

bool Event_FireInTheCapital::IsAvableEvent() {
    return true;
}
