#pragma once
// Applies the player's music and sound-effect switches to the audio mixer: "MusicVolume" and
// "EffectVolume" at 0 dB when on, -80 dB (silence) when off. It follows SettingController's
// change events, and applies the settings asset's current values when it wakes.

#include "engine/core/Component.h"
#include "engine/ui/Audio.h"
#include "ui/SettingsSO.h"

class SoundManager : public engine::Component {
public:
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    engine::ui::AudioMixer audioMixer;
    SettingsSO* settings = &SettingsSO::Shared();

    void SetMusic(bool on);
    void SetEffect(bool on);

    void Awake() override;
    void OnDestroy() override;
};
