#pragma once
// Buttons of the house look. Each is a Button on its own object `name`, with its graphic on
// the same object, and sizes itself in a layout group: at least 96 rp high (112 preferred)
// and as wide as its label plus padding. A held button darkens and sinks 4 rp; one that
// cannot be used draws at 40 % and raises onDisabledClick when tapped, so the screen can say
// why.
//
//   PrimaryButton     gold, ink label              <name> / "Text"
//   SecondaryButton   dusk with a gold rim         <name> / "Text"
//   IconButton        an icon on an invisible hit area of at least 96 x 96 rp
//                                                  <name> / "Icon"
// Game components find the label by its child name "Text".

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace scenes::kit {

engine::ui::Button* PrimaryButton(engine::GameObject* parent, const std::string& name, const std::string& label);
engine::ui::Button* SecondaryButton(engine::GameObject* parent, const std::string& name, const std::string& label);

// `iconSize` is the drawn icon (64 rp by default); the hit area is never smaller than the
// touch target, whatever the icon.
engine::ui::Button* IconButton(engine::GameObject* parent, const std::string& name, const std::string& iconId,
                               float iconSize = 64);

}  // namespace scenes::kit
