#pragma once
// A plague: the population loses the event's share, spread evenly over the regions.
// Available (IsAvableEvent) while the realm has more than half the population at which gold yields in full; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_Plague : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 7;
    Event_Plague() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
