/*
 * Builds the table that ties an event's class name and record id to a function that places it in
 * the scene. Bind makes one entry for a class, and nothing is created until the entry's place
 * function is called with a parent. That call makes an object with the class's name, adds the
 * event component and returns it as a BaseEvent.
 */
#include "campaign/events/EventBindings.h"

#include "campaign/events/Event_BadHarvest.h"
#include "campaign/events/Event_FireInTheCapital.h"
#include "campaign/events/Event_ForestFire.h"
#include "campaign/events/Event_FoundTreasure.h"
#include "campaign/events/Event_HidhFertility.h"
#include "campaign/events/Event_MineColapse.h"
#include "campaign/events/Event_Plague.h"
#include "campaign/events/Event_Thief.h"
#include "campaign/events/Event_WanderingArtists.h"
#include "campaign/events/Event_WarehouseFire.h"
#include "engine/core/GameObject.h"

namespace {
// The function keeps the name as a bare pointer, so the text must live as long as the table; the
// string literals passed below do.
template <class T>
EventBinding Bind(const char* name, int32_t id) {
    return {name, id, [name, id](engine::GameObject* parent) -> BaseEvent* {
                // The id goes in through the constructor: the event looks its record up as it wakes.
                return engine::GameObject::Create(name, parent)->AddComponent<T>(id);
            }};
}
}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference. A new event needs its own row, with an id that matches its record.
const std::vector<EventBinding>& EventBindings() {
    static const std::vector<EventBinding> table = {
        Bind<Event_BadHarvest>("Event_BadHarvest", 1),
        Bind<Event_FireInTheCapital>("Event_FireInTheCapital", 2),
        Bind<Event_ForestFire>("Event_ForestFire", 3),
        Bind<Event_FoundTreasure>("Event_FoundTreasure", 4),
        Bind<Event_HidhFertility>("Event_HidhFertility", 5),
        Bind<Event_MineColapse>("Event_MineColapse", 6),
        Bind<Event_Plague>("Event_Plague", 7),
        Bind<Event_Thief>("Event_Thief", 8),
        Bind<Event_WanderingArtists>("Event_WanderingArtists", 9),
        Bind<Event_WarehouseFire>("Event_WarehouseFire", 10),
    };
    return table;
}

