#pragma once
// Colours the lesson's region pictures as the story goes: a region taken turns the player's
// colour, the region pointed out as the rival's turns the enemy's.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class SetRegionColor : public engine::Component {
public:
    engine::Color playerColor = engine::Color::Green();
    engine::Color enemyColor = engine::Color::Red();
    std::vector<engine::Ref<engine::ui::Image>> regions;

    // An index outside `regions`, or a picture gone, changes nothing.
    void SetPlayerRegion(int regionIndex);
    void SetEnemyRegion(int regionIndex);

private:
    void Paint(int regionIndex, engine::Color color);
};
