#pragma once
// A bar of tabs: toggles in a ToggleGroup, exactly one on. The bar shares its width evenly
// between its tabs; the tab that is on shows a dusk face with a gold rim.
//
//   <bar name>        Image (night bar), a row group, ToggleGroup
//     <tab name>      Toggle on a touch-target-high rect
//       "Selected"    the face shown while on (the toggle's graphic)
//       "Text"        the label

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace scenes::kit {

engine::ui::ToggleGroup* TabBar(engine::GameObject* parent, const std::string& name);
// The first tab added to a bar starts on.
engine::ui::Toggle* Tab(engine::ui::ToggleGroup* bar, const std::string& name, const std::string& label);

}  // namespace scenes::kit
