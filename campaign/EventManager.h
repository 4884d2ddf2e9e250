#pragma once
// The pool of random events taking part in the mission, and the yearly draw: with weights
// adding up to 1 or less each event strikes with a yearly chance equal to its weight; above 1
// an event strikes almost every year, each in proportion to its weight.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

class BaseEvent;

class EventManager : public engine::Component {
public:
    static EventManager* instance;

    std::vector<engine::Ref<BaseEvent>> AvableEvents;  // in the order they joined
    std::vector<engine::ui::SpriteRef> icons;

    // Draws and applies at most one event; its position in the pool, or -1 for none.
    int32_t Activate();
    BaseEvent* GetEventByIndex(int32_t index) const;
    // Joins an event that is active or names a configuration.
    void AddEvent(BaseEvent* ev);
    // Takes every event with that id out of the pool.
    void DisableEvent(int32_t eventId);
    float SumChange() const;
    // The first position i with acc < change < acc + weight i (strict), or -1.
    int32_t IndexByChange(float change) const;

    void Awake() override;
    void OnDestroy() override;
};
