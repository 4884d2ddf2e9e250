#pragma once
// A slider of the house look: a night track, a gold fill up to the value and a parchment
// knob, on a row a touch target high that takes the finger over its whole area (not only the
// thin track). Values run from 0 to 1 unless the caller sets another range.
//
//   <name>        Slider, the hit area
//     "Track"     night
//       "Fill"    gold, up to the value (the slider's fill rect)
//       "Handle"  parchment knob at the value

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace scenes::kit {

engine::ui::Slider* Slider(engine::GameObject* parent, const std::string& name);

}  // namespace scenes::kit
