/*
 * Turns the music and effect settings into mixer levels. Change events and focus changes all end
 * in SetMusic or SetEffect, which take the switch as an argument and read the volume from
 * `settings`. The asset must therefore hold the new volume before its event is raised.
 */
#include "ui/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "ui/SettingController.h"

float SoundManager::LevelDb(float volume) {
    // The negated test also catches NaN, and keeps zero and negatives away from log10. A volume of
    // 0.5 gives about -6 dB; 0.00001 gives -100, clamped to -80.
    if (!(volume > 0)) return kOffDb;
    return std::clamp(20.0f * std::log10(std::min(volume, 1.0f)), kOffDb, kOnDb);
}

void SoundManager::SetMusic(bool on) {
    const float level = LevelDb(settings ? settings->musicVolume : 1.0f) + (ducked_ ? kDuckDb : 0.0f);
    // Ducking can push a quiet level below the floor: -70 - 18 = -88 is raised back to -80.
    audioMixer.SetFloat("MusicVolume", on ? std::max(level, kOffDb) : kOffDb);
}

void SoundManager::OnApplicationFocus(bool focused) {
    ducked_ = !focused;
    if (settings) SetMusic(settings->music);
}

void SoundManager::SetEffect(bool on) {
    audioMixer.SetFloat("EffectVolume", on ? LevelDb(settings ? settings->effectVolume : 1.0f) : kOffDb);
}

void SoundManager::SetMusicVolume(float) {
    // Passing the stored switch keeps music silent when its slider moves while it is off.
    if (settings) SetMusic(settings->music);
}

void SoundManager::SetEffectVolume(float) {
    if (settings) SetEffect(settings->effect);
}

void SoundManager::Awake() {
    SettingController::E_MusicChange.Add(this, &SoundManager::SetMusic);
    SettingController::E_EffectChange.Add(this, &SoundManager::SetEffect);
    SettingController::E_MusicVolumeChange.Add(this, &SoundManager::SetMusicVolume);
    SettingController::E_EffectVolumeChange.Add(this, &SoundManager::SetEffectVolume);
    if (!settings) {
        engine::Debug::LogError("[SoundManager] SettingsSO not set!!!");
        return;
    }
    SetMusic(settings->music);
    SetEffect(settings->effect);
}

void SoundManager::OnDestroy() {
    // The events are static, so a handler left registered would point to a destroyed component.
    SettingController::E_MusicChange.Remove(this, &SoundManager::SetMusic);
    SettingController::E_EffectChange.Remove(this, &SoundManager::SetEffect);
    SettingController::E_MusicVolumeChange.Remove(this, &SoundManager::SetMusicVolume);
    SettingController::E_EffectVolumeChange.Remove(this, &SoundManager::SetEffectVolume);
}
