#pragma once
// An on/off switch: a tap flips isOn and raises onValueChanged; the checkmark graphic shows
// while it is on.

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
public:
    SceneEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the checkmark, enabled while on

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void Start() override;

private:
    void Show();
    bool isOn_ = false;
};

}  // namespace engine::ui
