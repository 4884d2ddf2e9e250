#pragma once
// A random event of the campaign scene. When it wakes it takes its balance record (weight,
// strength, text, icon) by eventId and joins the event pool; without a record it never joins.
// Joining at wake-up keeps the pool complete before the boosts apply at mission start, so the
// scene creates its EventManager before the event components.

#include <cstdint>
#include <string>

#include "campaign/IEvent.h"
#include "engine/core/Component.h"

class BaseEvent : public engine::Component, public IEvent {
public:
    bool isActive = false;  // true once in the pool
    int32_t eventId = -1;   // the EventConfig it takes
    float change = 0;
    float value = 0;
    std::string text;
    int32_t iconId = 0;

    float GetEventChange() override { return change; }
    std::string GetEventText() override { return text; }
    void ActivateEvent() override = 0;
    bool IsAvableEvent() override = 0;
    float GetEventValue() override { return value; }

    void Awake() override;

protected:
    explicit BaseEvent(int32_t id) : eventId(id) {}
};
