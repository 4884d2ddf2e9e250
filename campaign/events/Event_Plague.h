#pragma once
// A plague: the population loses the event's share, spread evenly over the regions.
// Available (IsAvableEvent) while the realm has more than half the population at which gold yields in full; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_Plague : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_Plague(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
