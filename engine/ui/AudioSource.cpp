/*
 * Turns a component's calls and lifecycle into operations on the mixer's voices, which are found
 * by the instance id; no playback state is kept here. Each Update passes on the current settings,
 * so changed fields are heard in a sound that is already playing.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Audio.h"
#include "engine/ui/detail/AudioVoices.h"

namespace engine::ui {

namespace {
detail::VoiceSettings SettingsOf(const AudioSource& s, float volumeScale = 1) {
    return {mathf::Clamp01(s.volume) * mathf::Clamp01(volumeScale), s.mute, s.loop, s.group};
}
}  // namespace

void AudioSource::Play() {
    if (!clip) return;
    detail::StartVoice(instanceId(), clip, SettingsOf(*this), true);
}

void AudioSource::Stop() { detail::StopVoices(instanceId(), false); }

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!oneShot) return;
    detail::StartVoice(instanceId(), std::move(oneShot), SettingsOf(*this, volumeScale), false);
}

bool AudioSource::isPlaying() const { return detail::HasVoices(instanceId()); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    const uint64_t id = instanceId();
    detail::UpdateVoices(id, SettingsOf(*this));
    // Mix moves the voices while a device pulls samples, and advancing them here as well would end
    // sounds early. Without a device, frame time takes over so that they still finish.
    if (!AudioMixer::DeviceActive())
        detail::AdvanceVoices(id, std::llround(static_cast<double>(Time::unscaledDeltaTime()) * AudioClip::kSampleRate));
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine::ui
