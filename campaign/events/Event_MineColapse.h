#pragma once
// A mine collapse: a year's iron is lost.
// Available (IsAvableEvent) while iron is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_MineColapse : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 6;
    Event_MineColapse() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
