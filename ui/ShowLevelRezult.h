#pragma once
// The level result screen that closes a mission. This is the start of that screen, with the
// operation the mission controller calls.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class ShowLevelRezult : public engine::Component {
public:
    static ShowLevelRezult* instance;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> gemZone;
    engine::Ref<engine::GameObject> gemSmallReward;
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<engine::ui::Text> gemSmallText;
    engine::Ref<engine::GameObject> victoryTitle;
    engine::Ref<engine::GameObject> defeatTitle;

    // Victory or defeat, and the diamonds awarded.
    void ShowRezult(bool victory, int gemCount);

    void Start() override;
    void OnDestroy() override;
};
