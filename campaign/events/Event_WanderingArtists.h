#pragma once
// Wandering artists: the gold stock gains the event's share.
// Available (IsAvableEvent) while the realm stands (always); the draw itself does not ask.

#include "campaign/BaseEvent.h"

class Event_WanderingArtists : public BaseEvent {
public:
    // The id the shipped events balance gives this event.
    static constexpr int32_t kEventId = 9;
    Event_WanderingArtists() : BaseEvent(kEventId) {}

    void ActivateEvent() override;
    bool IsAvableEvent() override;
};
