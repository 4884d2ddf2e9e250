#pragma once
// The sound card: an SDL audio device whose callback pulls mono float samples at 44100 Hz
// from engine::ui::AudioMixer::Mix (SDL converts to whatever the hardware wants). When no
// device opens, a warning is logged and the game plays silently.

#include <cstdint>

namespace engine::render {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts the audio subsystem and the device; returns false (after the warning) on failure.
    bool Open();
    void Close();
    // A sound server (PulseAudio, PipeWire) or a sound card's playback device is there; without
    // one Open picks SDL's silent driver rather than let every driver's probe complain.
    static bool HasSoundDevice();
    bool isOpen() const { return device_ != 0; }

    // Stops and resumes the callback, for when the game goes to the background.
    void Pause(bool paused);

private:
    uint32_t device_ = 0;
    bool startedSubsystem_ = false;
};

}  // namespace engine::render
