#pragma once
// A random event as the year cycle sees it.

#include <string>

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual bool IsAvableEvent() = 0;
    virtual float GetEventChange() = 0;
    virtual float GetEventValue() = 0;
    virtual std::string GetEventText() = 0;
    virtual void ActivateEvent() = 0;
};
