#pragma once
// Applies the player's music and sound-effect settings to the audio mixer: "MusicVolume" and
// "EffectVolume" at the volume slider's level when the switch is on (0 dB at full volume),
// -80 dB (silence) when off. It follows SettingController's change events, and applies the
// settings asset's current values when it wakes. While the game's window has lost the focus
// the music plays kDuckDb lower, and comes back when the focus does.

#include "engine/core/Component.h"
#include "engine/ui/Audio.h"
#include "ui/SettingsSO.h"

class SoundManager : public engine::Component {
public:
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;
    static constexpr float kDuckDb = -18.0f;

    engine::ui::AudioMixer audioMixer;
    SettingsSO* settings = &SettingsSO::Shared();

    void SetMusic(bool on);
    void SetEffect(bool on);
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    // A slider's level (0..1) in decibels: 0 dB at 1, the silence of kOffDb at 0.
    static float LevelDb(float volume);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool ducked_ = false;
};
