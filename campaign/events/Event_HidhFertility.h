#pragma once
// A high fertility: the food stock gains the event's share.
// Available (IsAvableEvent) while food is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_HidhFertility : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 5;
    Event_HidhFertility() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
