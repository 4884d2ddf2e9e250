/*
 * Holds the shared settings object and the setters that change it. Each setter stores the value
 * before raising its event, so a listener that reads the settings back already sees the new one.
 * The events are static and can be subscribed to before a controller has woken.
 */
#include "ui/SettingController.h"

#include "engine/core/StaticReset.h"

SettingController* SettingController::controller = nullptr;
engine::Event<bool> SettingController::E_MusicChange;
engine::Event<bool> SettingController::E_EffectChange;
engine::Event<> SettingController::E_ShowYearRezultChange;
static const engine::StaticReset resetStatics("SettingController", [] {
    SettingController::controller = nullptr;
    SettingController::E_MusicChange.Clear();
    SettingController::E_EffectChange.Clear();
    SettingController::E_ShowYearRezultChange.Clear();
});

// As the game ships: music and sound on. The save files then bring the player's choice.
static SettingsSO Shipped() {
    SettingsSO settings;
    settings.music = true;
    settings.effect = true;
    return settings;
}

SettingsSO& SettingsSO::Shared() {
    // Built on the first call, so it is ready whatever order the static objects are initialised
    // in.
    static SettingsSO settings = Shipped();
    return settings;
}
static const engine::StaticReset resetSettings("SettingsSO", [] { SettingsSO::Shared() = Shipped(); });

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
    // A later controller may have taken the pointer in Awake; the check keeps this one's
    // destruction from clearing it.
    if (controller == this) controller = nullptr;
}
