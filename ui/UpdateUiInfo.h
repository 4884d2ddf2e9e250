#pragma once
// The mission information panel (on the "UpdateController" object). This is the start of that
// screen: the campaign asks it to redraw after a production upgrade.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class UpdateUiInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> populationText;
    engine::Ref<engine::ui::Text> textArea;

    // Rewrites the panel.
    void UpdateUI();
};
