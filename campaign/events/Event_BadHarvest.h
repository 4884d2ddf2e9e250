#pragma once
// A bad harvest: the food stock loses the event's share.
// Available (IsAvableEvent) while food is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_BadHarvest : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_BadHarvest(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
