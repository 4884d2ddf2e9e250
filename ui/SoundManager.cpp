/*
 * Turns the music and effect settings into mixer volumes. Awake subscribes to the setting events
 * and applies the stored values once, so the starting state and later changes take the same path.
 */
#include "ui/SoundManager.h"

#include "engine/core/Debug.h"
#include "ui/SettingController.h"

void SoundManager::SetMusic(bool on) { audioMixer.SetFloat("MusicVolume", on ? kOnDb : kOffDb); }

void SoundManager::SetEffect(bool on) { audioMixer.SetFloat("EffectVolume", on ? kOnDb : kOffDb); }

void SoundManager::Awake() {
    SettingController::E_MusicChange.Add(this, &SoundManager::SetMusic);
    SettingController::E_EffectChange.Add(this, &SoundManager::SetEffect);
    if (!settings) {
        engine::Debug::LogError("[SoundManager] SettingsSO not set!!!");
        // The subscriptions above remain, so later changes still reach the mixer.
        return;
    }
    SetMusic(settings->music);
    SetEffect(settings->effect);
}

void SoundManager::OnDestroy() {
    // The static events outlive this object, so it must unsubscribe.
    SettingController::E_MusicChange.Remove(this, &SoundManager::SetMusic);
    SettingController::E_EffectChange.Remove(this, &SoundManager::SetEffect);
}
