#include "engine/ui/Toggle.h"

#include "engine/core/Guard.h"

namespace engine::ui {

void Toggle::isOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    Guard("Toggle.onValueChanged", [&] { onValueChanged.Invoke(on); });
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) isOn(!isOn_);
}

void Toggle::Start() { Show(); }

void Toggle::Show() {
    if (Graphic* g = graphic.get()) g->enabled(isOn_);
}

}  // namespace engine::ui
