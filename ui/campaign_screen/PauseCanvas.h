#pragma once
// The pause panel of a mission: the player's settings, the restart of the mission and the way
// out to the main menu. The three on/off switches are kept here by their old names; the set
// handlers change a setting as every settings control does (ChangeSetting: write, raise,
// save). The panel shows the settings as it wakes.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

class PauseCanvas : public engine::Component {
public:
    // The screen's switches (the names the settings have always had).
    engine::Ref<engine::ui::Toggle> musicSlider;
    engine::Ref<engine::ui::Toggle> effectSlider;
    engine::Ref<engine::ui::Toggle> showYearRezultSlider;

    void SetMusic();
    void SetEffect();
    void SetShowYearRezult();
    // The same mission again; out to the main menu.
    void Reload();
    void Close();

    void Awake() override;
};
