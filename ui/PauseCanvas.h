#pragma once
// The pause panel of a mission: three switches (music, sound effects, the year result every
// year; sliders of 0..1 whose value 1 is on), the restart of the mission and the way out to the
// main menu. Each switch writes the setting and saves the player's files at once.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

class PauseCanvas : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> effectSlider;
    engine::Ref<engine::ui::Slider> showYearRezultSlider;

    void SetMusic();
    void SetEffect();
    void SetShowYearRezult();
    // The same mission again; out to the main menu.
    void Reload();
    void Close();

    void Awake() override;
};
