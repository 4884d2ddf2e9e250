/*
 * Takes the wood figure from NextYear off the stock; without a ProgressController that is 0.
 */
#include "campaign/events/Event_ForestFire.h"

#include "campaign/events/EventMath.h"

void Event_ForestFire::ActivateEvent() {
    GameData::Wood(saturating::Sub(GameData::Wood(), NextYear(EFactoryType::WOOD)));
}

bool Event_ForestFire::IsAvableEvent() {
    return NextYear(EFactoryType::WOOD) > 0;
}
