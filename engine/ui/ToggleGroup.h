#pragma once
// Tabs: of the toggles that name this group, at most one is on. Turning one on turns the
// others off; without allowSwitchOff a tap on the toggle that is on leaves it on, so a row of
// tabs always shows one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles of the group (live, active or not), in the order they joined.
    std::vector<Toggle*> toggles() const;
    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    // Turns every toggle of the group off (raising their onValueChanged).
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Join(Toggle* t);
    void Leave(Toggle* t);
    void TurnedOn(Toggle* t);

    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine::ui
