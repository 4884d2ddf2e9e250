#pragma once
// Gives a hand-placed element a slight random tilt when it starts: a turn drawn uniformly from
// [-scale, scale] degrees with the engine's random source.

#include "engine/core/Component.h"

class RandomizeUI : public engine::Component {
public:
    float scale = 2;

    void Start() override;
};
