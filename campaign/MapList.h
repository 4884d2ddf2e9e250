#pragma once
// The map templates of the campaign, indexed by map index. The campaign scene places the
// template of the current mission; the mission map checks that every mission's map exists.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

class MapList : public engine::Component {
public:
    static MapList* instace;

    std::vector<engine::Prefab> maps;

    // The templates of the registered list; none registered, no templates.
    static const std::vector<engine::Prefab>& GetMapList();
    static bool IsValideIndex(int32_t index);

    void Awake() override;
    void OnDestroy() override;
};
