#pragma once
// A fire in the capital: every stock loses the event's share, and so does the population.
// Available (IsAvableEvent) while the realm stands (always); the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_FireInTheCapital : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 2;
    Event_FireInTheCapital() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
