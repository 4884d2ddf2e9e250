/*
 * Keeps one minus the event value of the food stock: 0.25 turns 50 into 37.
 */
#include "campaign/events/Event_BadHarvest.h"

#include "campaign/events/EventMath.h"

void Event_BadHarvest::ActivateEvent() {
    GameData::Food(Scaled(1 - GetEventValue(), GameData::Food()));
}

bool Event_BadHarvest::IsAvableEvent() {
    return NextYear(EFactoryType::FOOD) > 0;
}
