#pragma once
// Sound: generated clips, sound sources on scene objects, and the mixer with its exposed
// parameters in decibels ("MusicVolume", "EffectVolume"; -80 dB is silence). The audio device
// of the front end pulls mixed samples through AudioMixer::Mix; headless runs never call it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

// Mono float samples at AudioClip::kSampleRate.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<float> samples;

    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }

    // A sine tone with a short attack and release, `volume` 0..1.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds, float volume = 0.5f);
    // Notes one after another (frequency 0 is a rest), each `noteSeconds` long; for music loops.
    static std::shared_ptr<AudioClip> Melody(std::string name, const std::vector<float>& frequencies, float noteSeconds, float volume = 0.3f);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A mixer group a source plays through; its gain is the mixer parameter named `volumeParam`.
enum class AudioGroup { Music = 0, Effects = 1 };

class AudioSource : public Component {
public:
    AudioClipRef clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1);
    bool isPlaying() const;

    void Start() override;
    // Hands volume, mute and loop changes to the playing voices; without an audio device
    // pulling samples (headless runs) it also plays its voices forward in game frames, so
    // clips end and isPlaying turns false as they would on a phone.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class AudioMixer {
public:
    // Exposed parameters: "MusicVolume" and "EffectVolume", 0 dB at start.
    static bool SetFloat(const std::string& name, float db);
    static bool GetFloat(const std::string& name, float& db);
    static float GroupGain(AudioGroup group);

    // Fills `out` with `frames` mono samples of everything playing (called by the audio
    // device on its own thread).
    static void Mix(float* out, int frames);
    static int PlayingVoices();
    static void StopAll();
    // True while an audio device has pulled samples within the last half second.
    static bool DeviceActive();
    // The two exposed parameters back at 0 dB (tests and a settings reset).
    static void ResetParameters();
};

}  // namespace engine::ui
