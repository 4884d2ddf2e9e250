#include "engine/ui/Toggle.h"

#include "engine/core/Guard.h"
#include "engine/ui/ControlTap.h"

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
    if (!IsInteractable()) return;
    Guard("ControlTap.onTap", [] { ControlTap::onTap.Invoke(); });
    isOn(!isOn_);
}

void Toggle::Start() { Show(); }

void Toggle::Show() {
    if (Graphic* g = graphic.get()) g->enabled(isOn_);
}

}  // namespace engine::ui
