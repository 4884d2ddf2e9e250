#pragma once
// The close button of the region hint.

#include "engine/core/Component.h"

class ButtonHideRegionActionHint : public engine::Component {
public:
    void Hide();
};
