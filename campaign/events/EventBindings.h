#pragma once
// Which event class of the campaign takes which event record: the one table of the campaign
// scene's random events. The ids are the keys of EventsConfigSO; `realms check-balance` checks
// that every id bound here has its record.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BaseEvent;
namespace engine {
class GameObject;
}

struct EventBinding {
    std::string className;  // "Event_Plague", also the name of its scene object
    int32_t eventId = -1;
    // Places the event on a new object under the parent, with its id set before it wakes.
    std::function<BaseEvent*(engine::GameObject* parent)> place;
};

const std::vector<EventBinding>& EventBindings();

