#pragma once
// The game's own keep-alive: from its object's first frame on, the object survives scene
// changes. The object must be at the top level of its scene by then.

#include "engine/core/Component.h"

class KeepAlive : public engine::Component {
public:
    void Start() override;
};
