/*
 * Opens an SDL device and lets its callback draw the sound from the mixer. When the device fails,
 * Open undoes its own partial work through Close, and the destructor closes too, so Close has to
 * bear repeated calls.
 */
#include "engine/render/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Audio.h"

namespace engine::render {

namespace {
// SDL calls this on its own audio thread. len counts bytes: 4096 of them ask for 1024 floats.
void Pull(void* /*user*/, Uint8* stream, int len) {
    ui::AudioMixer::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}
}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("[Audio] No audio (") + SDL_GetError() + "); the game goes on silently");
            return false;
        }
        // Remembered so that Close shuts the subsystem down only if this object started it.
        startedSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = ui::AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our mono float stream to the device's format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("[Audio] Cannot open an audio device (") + SDL_GetError() +
                          "); the game goes on silently");
        Close();
        return false;
    }
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
}

}  // namespace engine::render
