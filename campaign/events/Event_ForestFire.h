#pragma once
// A forest fire: a year's wood is lost.
// Available (IsAvableEvent) while wood is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_ForestFire : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 3;
    Event_ForestFire() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
