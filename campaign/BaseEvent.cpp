/*
 * Fills an event from its balance record on waking; isActive turns true even when no EventManager
 * exists to take it.
 */
#include "campaign/BaseEvent.h"

#include "balance/BalanceManager.h"
#include "campaign/EventManager.h"

void BaseEvent::Awake() {
    const EventConfig c = BalanceManager::GetEventConfig(eventId);
    if (!c.isActive) return;
    isActive = true;
    change = c.change;
    value = c.value;
    text = c.text;
    iconId = c.iconId;
    if (EventManager::instance) EventManager::instance->AddEvent(this);
}
