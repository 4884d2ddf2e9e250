#pragma once
// A treasure is found: the gold stock gains the event's share.
// Available (IsAvableEvent) while the realm holds less than 10000 gold; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_FoundTreasure : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 4;
    Event_FoundTreasure() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
