#pragma once
// A forest fire: a year's wood is lost.
// Available (IsAvableEvent) while wood is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_ForestFire : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_ForestFire(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
