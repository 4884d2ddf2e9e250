#pragma once
// Starts a mission: stores its level id for the campaign and asks the scene loader for
// "GameMap".

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelSelector : public engine::Component {
public:
    static LevelSelector* instance;

    engine::Ref<engine::GameObject> Canvas;  // hidden when a level opens; may be unset

    // A negative id does nothing.
    void OpenLevel(int32_t id);

    void Start() override;
    void OnDestroy() override;
};
