#pragma once
// A mine collapse: a year's iron is lost.
// Available (IsAvableEvent) while iron is produced; the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_MineColapse : public BaseEvent {
public:
    // The scene gives the id of the record it takes (the campaign scene's event table).
    explicit Event_MineColapse(int32_t id = -1) : BaseEvent(id) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
