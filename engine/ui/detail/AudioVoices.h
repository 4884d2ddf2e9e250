#pragma once
// The mixer's voices as the sound sources drive them. Internal to engine/ui.

#include <cstdint>

#include "engine/ui/Audio.h"

namespace engine::ui::detail {

struct VoiceSettings {
    float volume = 1;
    bool mute = false;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
};

// A voice of `source` (an AudioSource's instance id); `main` is the one Play starts.
void StartVoice(uint64_t source, AudioClipRef clip, VoiceSettings settings, bool main);
void StopVoices(uint64_t source, bool mainOnly);
bool HasVoices(uint64_t source);
// Refreshes volume, mute and group of all voices of a source, and loop of its main voice.
void UpdateVoices(uint64_t source, const VoiceSettings& settings);
// Plays the voices of a source forward by `frames` without mixing them (no device).
void AdvanceVoices(uint64_t source, int64_t frames);

}  // namespace engine::ui::detail
