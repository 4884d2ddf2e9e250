#pragma once
// The one way the settings change: each property writes the settings asset and raises its
// event. This is the start of the settings screen's controller.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/SettingsSO.h"

class SettingController : public engine::Component {
public:
    static SettingController* controller;

    SettingsSO* settingSO = &SettingsSO::Shared();

    static engine::Event<bool> E_MusicChange;
    static engine::Event<bool> E_EffectChange;
    static engine::Event<> E_ShowYearRezultChange;

    bool music() const { return settingSO->music; }
    void music(bool value);
    bool effect() const { return settingSO->effect; }
    void effect(bool value);
    bool showYearRezult() const { return settingSO->showYearRezult; }
    void showYearRezult(bool value);

    void Awake() override;
    void OnDestroy() override;
};
