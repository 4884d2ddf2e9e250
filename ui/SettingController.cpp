#include "ui/SettingController.h"

SettingController* SettingController::controller = nullptr;
engine::Event<bool> SettingController::E_MusicChange;
engine::Event<bool> SettingController::E_EffectChange;
engine::Event<> SettingController::E_ShowYearRezultChange;

SettingsSO& SettingsSO::Shared() {
    static SettingsSO settings;
    // As the game ships: music and sound on. The save files then bring the player's choice.
    static const bool shipped = [] {
        settings.music = true;
        settings.effect = true;
        return true;
    }();
    (void)shipped;
    return settings;
}

void SettingController::music(bool value) {
    settingSO->music = value;
    E_MusicChange.Invoke(value);
}

void SettingController::effect(bool value) {
    settingSO->effect = value;
    E_EffectChange.Invoke(value);
}

void SettingController::showYearRezult(bool value) {
    settingSO->showYearRezult = value;
    E_ShowYearRezultChange.Invoke();
}

void SettingController::Awake() { controller = this; }

void SettingController::OnDestroy() {
    if (controller == this) controller = nullptr;
}
