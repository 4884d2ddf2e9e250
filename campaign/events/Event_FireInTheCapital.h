#pragma once
// A fire in the capital: every stock loses the event's share, and so does the population.
// Available (IsAvableEvent) while the realm stands (always); the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_FireInTheCapital : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_FireInTheCapital(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
