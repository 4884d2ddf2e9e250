#pragma once
// An on/off switch with its label: a Toggle over the whole row (the label is part of the
// touch target), drawn as a rounded track that turns gold while on, with a knob at the end
// that the state points to. The knob follows the toggle however it is set (a tap, isOn or
// SetIsOnWithoutNotify from a loaded setting).
//
//   <name>          Toggle, a row group, at least a touch target high
//     "Text"        the label
//     "Track"       the track (night)
//       "Fill"      gold, shown while on (the toggle's graphic)
//       "Knob"      parchment, at the left when off, at the right when on

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace scenes::kit {

// Puts the knob at the end of the track that the toggle's state says.
class SwitchLook : public engine::Component {
public:
    void Start() override { Show(); }
    void LateUpdate() override { Show(); }
    void Show();

private:
    int shown_ = -1;  // -1 nothing shown yet, else 0 off / 1 on
};

engine::ui::Toggle* Switch(engine::GameObject* parent, const std::string& name, const std::string& label,
                           bool isOn = false);

}  // namespace scenes::kit
