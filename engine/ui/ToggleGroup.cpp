/*
 * Holds the members and keeps to one active toggle by switching the others through Toggle::isOn,
 * which asks the group back. That is why allowSwitchOff is raised around the loops and then
 * restored.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : members_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->isOn(false);
    allowSwitchOff = allow;
}

void ToggleGroup::Join(Toggle* t) {
    for (const Ref<Toggle>& m : members_)
        if (m.get() == t) return;
    // Dead references are dropped here and in Leave; toggles() merely skips them.
    std::erase_if(members_, [](const Ref<Toggle>& m) { return !m; });
    members_.emplace_back(t);
}

void ToggleGroup::Leave(Toggle* t) {
    std::erase_if(members_, [t](const Ref<Toggle>& m) { return !m || m.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on) {
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;  // the others may go off now that one is on
    // toggles() is a copy, so listeners that join or leave do not disturb this loop.
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) t->isOn(false);
    allowSwitchOff = allow;
}

}  // namespace engine::ui
