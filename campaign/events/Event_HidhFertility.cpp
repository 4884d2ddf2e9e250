/*
 * Scales the food already in stock, while availability looks at the NextYear food figure instead.
 */
#include "campaign/events/Event_HidhFertility.h"

#include "campaign/events/EventMath.h"

void Event_HidhFertility::ActivateEvent() {
    GameData::Food(Scaled(1 + GetEventValue(), GameData::Food()));
}

bool Event_HidhFertility::IsAvableEvent() {
    return NextYear(EFactoryType::FOOD) > 0;
}
