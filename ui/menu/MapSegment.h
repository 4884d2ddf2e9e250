#pragma once
// One segment of the mission map: a stretch of landscape with fifteen marker slots, the
// children of its child object "Mission". It hides them all when it wakes; the map shows and
// fills them one by one in mission order.

#include <cstdint>
#include <vector>

#include "balance/MissionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/menu/MapSlot.h"

class MapSegment : public engine::Component {
public:
    std::vector<engine::Ref<MapSlot>> slots;  // in child order
    engine::Ref<engine::GameObject> missionGO;
    int32_t lastId = 0;  // slots already given a mission: the next free one

    // Shows the next free slot with this mission; does nothing when the segment is full.
    void AddSlot(int32_t missionId, const Mission& mission);
    bool IsFreeSlots() const { return lastId < static_cast<int32_t>(slots.size()); }

    void Awake() override;
};
