#pragma once
// Panels of the house look: rounded 24 rp corners, a 4 rp darker rim inside the edge and a
// soft shadow. Dusk panels sit over the map (92 % opaque); parchment ones are cards and the
// briefing, with ink text on them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace scenes::kit {

enum class PanelStyle { Dusk, Parchment, Night };

// A panel on its own object `name`, stretched over its parent (a layout group places it
// instead when it sits in one). It blocks taps to what lies beneath.
engine::ui::Image* Panel(engine::GameObject* parent, const std::string& name, PanelStyle style = PanelStyle::Dusk);

// Gives an image the panel look of a style (fill, rim, corners, shadow).
void StylePanel(engine::ui::Image* image, PanelStyle style);

}  // namespace scenes::kit
