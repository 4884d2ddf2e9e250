/*
 * Plays the mixer's output through an SDL audio device. Open picks a driver, starts the audio
 * subsystem if nobody has, and opens the device; from then on SDL calls Pull whenever it needs
 * samples. Close undoes only what Open did, and the destructor calls it.
 */
#include "engine/render/AudioDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/ui/Audio.h"

namespace engine::render {

namespace {
// Runs on SDL's audio thread, not the caller's. `len` counts bytes: 4096 of them are 1024 floats.
void Pull(void* /*user*/, Uint8* stream, int len) {
    ui::AudioMixer::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}
}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::HasSoundDevice() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (std::getenv("PULSE_SERVER") || std::getenv("PIPEWIRE_REMOTE")) return true;
    if (runtime && *runtime)
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
    // A sound card's playback device: /dev/snd/pcmC0D0p.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        // Capture devices end in 'c' (pcmC0D0c) and do not count. A missing /dev/snd sets `ec` and
        // leaves the loop empty instead of throwing.
        const std::string name = entry.path().filename().string();
        if (name.rfind("pcm", 0) == 0 && !name.empty() && name.back() == 'p') return true;
    }
    return false;
}

bool AudioDevice::Open() {
    if (device_) return true;
    // Without a sound server or card SDL's probing of every driver only prints the drivers'
    // complaints; the silent driver is the answer it would reach anyway.
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    // A driver named in the environment is respected, even when no sound device is found.
    if (!(asked && *asked) && !HasSoundDevice()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        Debug::Log("[Audio] No sound device; the game plays silently");
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("[Audio] No audio (") + SDL_GetError() + "); the game goes on silently");
            return false;
        }
        // Remembered so that Close leaves alone a subsystem that was already running.
        startedSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = ui::AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // 1024 samples at 44100 Hz make each callback cover about 23 ms.
    want.samples = 1024;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our mono float stream to the device's format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("[Audio] Cannot open an audio device (") + SDL_GetError() +
                          "); the game goes on silently");
        // Stops the subsystem if it was started above, so a later Open begins afresh.
        Close();
        return false;
    }
    // SDL opens devices paused; the callback starts only here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// The device goes before its subsystem. Both fields are reset, so a second call does nothing.
void AudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
}

}  // namespace engine::render
