/*
 * Holds the pool of events and makes one weighted draw from it per Activate call. Events join
 * through AddEvent once Awake has published the instance. Activate first decides whether the year
 * stays quiet, then picks a position by the weights and applies that event.
 */
#include "campaign/EventManager.h"

#include <algorithm>

#include "campaign/BaseEvent.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"

EventManager* EventManager::instance = nullptr;
static const engine::StaticReset resetStatics("EventManager", [] { EventManager::instance = nullptr; });

void EventManager::Awake() { instance = this; }

void EventManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int32_t EventManager::Activate() {
    const float sum = SumChange();
    const float u = engine::Random::value();
    // With weights adding up to 0.3, a u of about 0.7 or less ends the draw here; from a sum of 1
    // up, only u = 0 does.
    if (sum < 1 ? u <= 1 - sum : u <= 0) return -1;
    const int32_t index = IndexByChange(engine::Random::Range(0.0f, sum));
    // The strict bounds in IndexByChange miss a draw on a boundary, such as 0 or the full sum, so
    // -1 can still come back.
    if (index < 0) return -1;
    if (BaseEvent* ev = GetEventByIndex(index)) ev->ActivateEvent();
    return index;
}

BaseEvent* EventManager::GetEventByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= AvableEvents.size()) return nullptr;
    return AvableEvents[static_cast<size_t>(index)].get();
}

void EventManager::AddEvent(BaseEvent* ev) {
    if (ev && (ev->isActive || ev->eventId != -1)) AvableEvents.emplace_back(ev);
}

void EventManager::DisableEvent(int32_t eventId) {
    std::erase_if(AvableEvents, [eventId](const engine::Ref<BaseEvent>& e) { return e && e->eventId == eventId; });
}

float EventManager::SumChange() const {
    float sum = 0;
    for (const auto& e : AvableEvents)
        if (e) sum += e->GetEventChange();
    return sum;
}

int32_t EventManager::IndexByChange(float change) const {
    float acc = 0;
    for (size_t i = 0; i < AvableEvents.size(); ++i) {
        const float w = AvableEvents[i] ? AvableEvents[i]->GetEventChange() : 0.0f;
        if (acc < change && change < acc + w) return static_cast<int32_t>(i);
        acc += w;
    }
    return -1;
}
