#pragma once
// A treasure is found: the gold stock gains the event's share.
// Available (IsAvableEvent) while the realm holds less than 10000 gold; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_FoundTreasure : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_FoundTreasure(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
