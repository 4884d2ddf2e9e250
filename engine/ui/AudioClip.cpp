/*
 * Renders clips from sine waves. Each note is computed sample by sample under a short fade in and
 * fade out and appended to the clip's buffer; a tone is one such note, and a melody is several of
 * equal length laid end to end. Volume is clamped to 0..1 first, so the samples stay within -1..1.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Audio.h"

namespace engine::ui {

namespace {
constexpr float kAttack = 0.005f;   // seconds: no click when a note starts
constexpr float kRelease = 0.02f;   // nor when it stops

void AppendTone(std::vector<float>& out, float frequency, float seconds, float volume) {
    const int n = std::max(0, static_cast<int>(std::lround(seconds * AudioClip::kSampleRate)));
    const float rate = static_cast<float>(AudioClip::kSampleRate);
    const int attack = std::max(1, static_cast<int>(kAttack * rate));
    const int release = std::max(1, static_cast<int>(kRelease * rate));
    out.reserve(out.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Zero or below writes silence of the full length, so a melody can hold a rest.
        if (frequency <= 0) {
            out.push_back(0);
            continue;
        }
        float env = 1;
        if (i < attack) env = static_cast<float>(i) / static_cast<float>(attack);
        // In a note shorter than the two ramps together they overlap, and the lower one wins.
        if (n - i < release) env = std::min(env, static_cast<float>(n - i) / static_cast<float>(release));
        const float phase = 2.0f * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / rate;
        out.push_back(volume * env * std::sin(phase));
    }
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    AppendTone(clip->samples, frequency, seconds, mathf::Clamp01(volume));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Melody(std::string name, const std::vector<float>& frequencies, float noteSeconds, float volume) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Every note restarts at phase 0 under its own envelope, so the joins do not click.
    for (float f : frequencies) AppendTone(clip->samples, f, noteSeconds, mathf::Clamp01(volume));
    return clip;
}

}  // namespace engine::ui
