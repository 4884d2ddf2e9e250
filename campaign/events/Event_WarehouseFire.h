#pragma once
// A warehouse fire: every stock loses the event's share.
// Available (IsAvableEvent) while the realm stands (always); the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_WarehouseFire : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 10;
    Event_WarehouseFire() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
