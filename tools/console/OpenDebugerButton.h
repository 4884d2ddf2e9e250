#pragma once
// One invisible step of the hidden sequence that opens the pin pad.

#include "engine/core/Component.h"

class OpenDebugerButton : public engine::Component {
public:
    int index = 0;  // its place in the sequence

    void ClickAction();
};
