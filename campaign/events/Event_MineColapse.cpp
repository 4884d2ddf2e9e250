/*
 * Takes the iron figure from NextYear off the stock; at 0 the event is unavailable.
 */
#include "campaign/events/Event_MineColapse.h"

#include "campaign/events/EventMath.h"

void Event_MineColapse::ActivateEvent() {
    GameData::Iron(saturating::Sub(GameData::Iron(), NextYear(EFactoryType::IRON)));
}

bool Event_MineColapse::IsAvableEvent() {
    return NextYear(EFactoryType::IRON) > 0;
}
