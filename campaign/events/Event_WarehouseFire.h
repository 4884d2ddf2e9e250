#pragma once
// A warehouse fire: every stock loses the event's share.
// Available (IsAvableEvent) while the realm stands (always); the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_WarehouseFire : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_WarehouseFire(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
