// The mixer. Sources start and stop voices on the main thread while the audio device pulls
// mixed samples on its own thread; one mutex guards the voices and the parameters.

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/StaticReset.h"
#include "engine/ui/Audio.h"
#include "engine/ui/detail/AudioVoices.h"

namespace engine::ui {

namespace {
constexpr float kSilenceDb = -80.0f;
constexpr float kMaxDb = 20.0f;
constexpr double kDeviceTimeout = 0.5;  // seconds without a pull before we count as headless

struct Voice {
    uint64_t source = 0;
    // Never null or empty in a stored voice: StartVoice turns such clips away, and Mix relies on
    // it.
    AudioClipRef clip;
    detail::VoiceSettings settings;
    // Set for the voice that Play starts, of which a source has at most one; one-shots leave it
    // false and may overlap.
    bool main = false;
    // Index of the next sample to mix. A stored voice keeps it below the clip's length between
    // calls.
    size_t position = 0;
};

struct Mixer {
    std::mutex mutex;
    std::vector<Voice> voices;
    float musicDb = 0;
    float effectDb = 0;
    // Atomic because DeviceActive reads it without the mutex. The start value lies far in the
    // past, so no device counts as active until the first Mix.
    std::atomic<double> lastPull{-1e9};
};
Mixer& M() {
    static Mixer m;
    return m;
}

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The pointer leads into the mixer, so the caller must hold the mutex for as long as it uses it.
float* Param(Mixer& m, const std::string& name) {
    if (name == "MusicVolume") return &m.musicDb;
    if (name == "EffectVolume") return &m.effectDb;
    return nullptr;
}

// For callers that already hold the mutex, such as Mix; calling GroupGain there would lock it a
// second time and deadlock.
float GainLocked(const Mixer& m, AudioGroup g) {
    return mathf::DbToLinear(g == AudioGroup::Music ? m.musicDb : m.effectDb);
}

// Moves a voice on by `frames`; false once a one-shot has played out.
bool Advance(Voice& v, int64_t frames) {
    const size_t n = v.clip ? v.clip->samples.size() : 0;
    if (n == 0) return false;
    if (v.settings.loop) {
        // The overshoot carries into the next round: at position 900 of 1000, moving 250 frames
        // lands on 150.
        v.position = (v.position + static_cast<size_t>(frames)) % n;
        return true;
    }
    v.position += static_cast<size_t>(frames);
    return v.position < n;
}
}  // namespace

bool AudioMixer::SetFloat(const std::string& name, float db) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    float* p = Param(m, name);
    if (!p) return false;
    *p = mathf::Clamp(db, kSilenceDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& db) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    const float* p = Param(m, name);
    // An unknown name leaves the caller's db as it was.
    if (!p) return false;
    db = *p;
    return true;
}

float AudioMixer::GroupGain(AudioGroup group) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    return GainLocked(m, group);
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    Mixer& m = M();
    m.lastPull = Now();
    // Voices add to what is in the buffer, so it has to start at zero; with no voices the device
    // gets silence.
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(m.mutex);
    // Indexed below by the group's integer value, so the order here must match the enum. Taking
    // the gains once keeps them constant over the block.
    const float gains[2] = {GainLocked(m, AudioGroup::Music), GainLocked(m, AudioGroup::Effects)};
    for (Voice& v : m.voices) {
        const auto& samples = v.clip->samples;
        const size_t n = samples.size();
        const float g = v.settings.mute ? 0.0f : v.settings.volume * gains[static_cast<int>(v.settings.group)];
        size_t pos = v.position;
        for (int i = 0; i < frames && pos < n; ++i) {
            out[i] += samples[pos] * g;
            // A loop wraps at once and never rests on n. A one-shot stops there, which ends this
            // loop and marks the voice for removal below.
            if (++pos == n && v.settings.loop) pos = 0;
        }
        v.position = pos;
    }
    std::erase_if(m.voices, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
    // Voices are summed without scaling, so two at 0.8 reach 1.6 and are cut to 1.
    for (int i = 0; i < frames; ++i) out[i] = mathf::Clamp(out[i], -1.0f, 1.0f);
}

int AudioMixer::PlayingVoices() {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    return static_cast<int>(m.voices.size());
}

void AudioMixer::StopAll() {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    m.voices.clear();
}

bool AudioMixer::DeviceActive() { return Now() - M().lastPull.load() < kDeviceTimeout; }

// Voices and volumes are the game's; the device that pulls samples is the front end's.
static const engine::StaticReset resetMixer("AudioMixer", [] {
    AudioMixer::StopAll();
    AudioMixer::ResetParameters();
}, engine::StaticReset::Stage::Engine);

void AudioMixer::ResetParameters() {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    // 0 dB is a gain of 1, so both groups play unchanged.
    m.musicDb = m.effectDb = 0;
}

namespace detail {

void StartVoice(uint64_t source, AudioClipRef clip, VoiceSettings settings, bool main) {
    if (!clip || clip->samples.empty()) return;
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    // Playing again restarts the sound instead of doubling it; the source's one-shots ring on.
    if (main) std::erase_if(m.voices, [&](const Voice& v) { return v.source == source && v.main; });
    // A looping one-shot would never finish, and its source would count as playing until stopped.
    if (!main) settings.loop = false;
    m.voices.push_back({source, std::move(clip), settings, main, 0});
}

void StopVoices(uint64_t source, bool mainOnly) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    std::erase_if(m.voices, [&](const Voice& v) { return v.source == source && (v.main || !mainOnly); });
}

bool HasVoices(uint64_t source) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    return std::any_of(m.voices.begin(), m.voices.end(), [&](const Voice& v) { return v.source == source; });
}

void UpdateVoices(uint64_t source, const VoiceSettings& s) {
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    for (Voice& v : m.voices) {
        if (v.source != source) continue;
        // Mute and group reach one-shots too. Their volume stays as it was at the start, because
        // it contains the scale given to that one shot.
        v.settings.mute = s.mute;
        v.settings.group = s.group;
        if (v.main) {
            v.settings.volume = s.volume;
            v.settings.loop = s.loop;
        }
    }
}

void AdvanceVoices(uint64_t source, int64_t frames) {
    if (frames <= 0) return;
    Mixer& m = M();
    std::lock_guard lock(m.mutex);
    // The source is tested first, so Advance moves only this source's voices; those that have
    // played out are dropped in the same pass.
    std::erase_if(m.voices, [&](Voice& v) { return v.source == source && !Advance(v, frames); });
}

}  // namespace detail

}  // namespace engine::ui
