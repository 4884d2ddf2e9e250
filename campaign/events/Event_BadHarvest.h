#pragma once
// A bad harvest: the food stock loses the event's share.
// Available (IsAvableEvent) while food is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_BadHarvest : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 1;
    Event_BadHarvest() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
