#pragma once
// An on/off switch: a tap flips isOn and raises onValueChanged; the checkmark graphic shows
// while it is on. In a ToggleGroup (tabs) it turns the others off when it turns on.

#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    SceneEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the checkmark, enabled while on

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // Joins a group (none: leaves the one it was in).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    void OnPointerClick(const PointerEvent&) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
