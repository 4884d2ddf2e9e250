/*
 * Keeps a switch's state, checkmark, group and listeners in step. A change is stored and shown
 * first, the group then turns the others off, and listeners hear of it last, when the group has
 * settled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Guard.h"
#include "engine/ui/ControlTap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::isOn(bool on) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The tab that is on stays on unless the group lets it go.
    if (!on && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    SetIsOnWithoutNotify(on);
    if (on && g) g->TurnedOn(this);
    Guard("Toggle.onValueChanged", [&] { onValueChanged.Invoke(on); });
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving first keeps the toggle in one group at a time. A toggle that joins while on turns
    // off the one that was on there.
    if (ToggleGroup* old = group_.get()) old->Leave(this);
    group_ = g;
    if (!g) return;
    g->Join(this);
    if (isOn_) g->TurnedOn(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Guard("ControlTap.onTap", [] { ControlTap::onTap.Invoke(); });
    isOn(!isOn_);
}

void Toggle::Start() { Show(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Leave(this);
}

void Toggle::Show() {
    if (Graphic* g = graphic.get()) g->enabled(isOn_);
}

}  // namespace engine::ui
