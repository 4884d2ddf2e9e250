/*
 * Generates and shapes mono sound in plain float buffers. The generators return a new buffer, the
 * envelopes, filters and level functions rewrite one in place, and the mixing functions add one
 * buffer into another. Harmonics and Partials share one summing routine, and Chord layers
 * Harmonics results before normalizing them. No state is kept between calls, so equal arguments
 * give equal sound; MakeClip turns the finished buffer into a clip.
 */
#include "engine/ui/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui::synth {

namespace {
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Per-sample phase steps accumulate error in float over long clips; double keeps a loop's
// last cycle exactly where its first began.
Samples SumOfSines(float frequency, float seconds, const std::vector<Partial>& partials, float volume) {
    const int n = SampleCount(seconds);
    Samples out(static_cast<size_t>(n), 0.0f);
    float total = 0;
    // Partials skipped below for being too high still count here, so the others do not grow louder
    // in their place.
    for (const Partial& p : partials) total += std::fabs(p.level);
    // Returns silence of the full length, and keeps the division by total away from zero.
    if (total <= 0 || frequency <= 0) return out;
    for (const Partial& p : partials) {
        const double f = static_cast<double>(frequency) * p.ratio;
        if (f >= kRate / 2) continue;  // above Nyquist it would fold back as a whistle
        const double step = 2.0 * std::numbers::pi * f / kRate;
        // Dividing by the summed levels keeps the result within volume even if all partials crest
        // together: levels 1, 0.5 and 0.5 at volume 0.8 become 0.4, 0.2 and 0.2.
        const float level = volume * p.level / total;
        // A rotating phasor instead of a sine per sample (the menu's loop would otherwise take
        // a quarter of a second to make while the menu opens); it restarts from the exact
        // phase every block, so rounding never builds up.
        constexpr int kBlock = 1024;
        const double c = std::cos(step), sn = std::sin(step);
        for (int start = 0; start < n; start += kBlock) {
            double re = std::cos(step * start), im = std::sin(step * start);
            const int end = std::min(n, start + kBlock);
            for (int i = start; i < end; ++i) {
                out[static_cast<size_t>(i)] += level * static_cast<float>(im);
                // A complex multiplication that turns the phasor by one step. The new real part
                // waits in nextRe because the next line still needs the old one.
                const double nextRe = re * c - im * sn;
                im = im * c + re * sn;
                re = nextRe;
            }
        }
    }
    return out;
}
}  // namespace

int SampleCount(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

Samples Noise(float seconds, float volume, uint32_t seed) {
    Samples out(static_cast<size_t>(SampleCount(seconds)));
    // Xorshift never leaves zero, which would give a constant -volume instead of noise, so seed 0
    // acts as seed 1.
    uint32_t x = seed ? seed : 1;
    for (float& s : out) {
        // xorshift32: cheap, repeatable, and plenty white for sound.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Dividing the 32-bit value by 2^31 gives 0..2, and subtracting 1 centres it on zero.
        s = volume * (static_cast<float>(x) / 2147483648.0f - 1.0f);
    }
    return out;
}

Samples Harmonics(float frequency, float seconds, float volume, const std::vector<float>& partials) {
    std::vector<Partial> ps;
    for (size_t k = 0; k < partials.size(); ++k) ps.push_back({static_cast<float>(k + 1), partials[k]});
    return SumOfSines(frequency, seconds, ps, volume);
}

Samples Partials(float frequency, float seconds, float volume, const std::vector<Partial>& partials) {
    return SumOfSines(frequency, seconds, partials, volume);
}

Samples Chord(const std::vector<float>& frequencies, float seconds, float volume, const std::vector<float>& partials) {
    Samples out(static_cast<size_t>(SampleCount(seconds)), 0.0f);
    if (frequencies.empty()) return out;
    const float each = 1.0f / static_cast<float>(frequencies.size());
    for (float f : frequencies) MixInto(out, Harmonics(f, seconds, 1, partials), 0, each);
    // Tones of different pitch rarely crest together, so the sum usually falls short of 1; scaling
    // by the measured peak makes up for it.
    Normalize(out, volume);
    return out;
}

void Fade(Samples& s, float attack, float release) {
    const int n = static_cast<int>(s.size());
    const int a = std::min(n, SampleCount(attack));
    const int r = std::min(n, SampleCount(release));
    for (int i = 0; i < a; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(a);
    // Counts back from the end, so the last sample becomes exactly 0. Where the fades overlap, a
    // sample is scaled by both.
    for (int i = 0; i < r; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(r);
}

void Decay(Samples& s, float halfLife) {
    if (halfLife <= 0) return;
    // The factor for one sample: multiplied over halfLife seconds' worth of samples it comes to
    // one half.
    const double k = std::exp2(-1.0 / (static_cast<double>(halfLife) * kRate));
    double g = 1;
    for (float& v : s) {
        v = static_cast<float>(v * g);
        g *= k;
    }
}

void Adsr(Samples& s, float attack, float decay, float sustain, float release) {
    const int n = static_cast<int>(s.size());
    const int a = SampleCount(attack), d = SampleCount(decay), r = std::min(n, SampleCount(release));
    for (int i = 0; i < n; ++i) {
        float env = sustain;
        if (i < a) {
            env = static_cast<float>(i) / static_cast<float>(a);
        } else if (i < a + d) {
            // Falls in a line from 1 to sustain: with sustain 0.5, halfway through the decay gives
            // 0.75.
            env = 1 + (sustain - 1) * static_cast<float>(i - a) / static_cast<float>(d);
        }
        // Scales whatever level the envelope has reached, so a release that cuts into the attack
        // or decay does not jump. It ends on 0 at the last sample, and with r at 0 the test never
        // holds, so nothing divides by zero.
        if (n - i <= r) env *= static_cast<float>(n - 1 - i) / static_cast<float>(r);
        s[static_cast<size_t>(i)] *= env;
    }
}

void LowPass(Samples& s, float cutoff) {
    if (cutoff <= 0) return;
    // The share of the gap to the input that the output closes per sample, between 0 and 1; a
    // higher cutoff follows faster.
    const float alpha = 1 - std::exp(-kTwoPi * cutoff / kRate);
    float y = 0;
    for (float& v : s) {
        y += alpha * (v - y);
        v = y;
    }
}

void HighPass(Samples& s, float cutoff) {
    if (cutoff <= 0) return;
    const float rc = 1 / (kTwoPi * cutoff), dt = 1 / kRate, alpha = rc / (rc + dt);
    float prevIn = 0, prevOut = 0;
    for (float& v : s) {
        // Only changes in the input get through: while it holds steady, the output shrinks by
        // alpha each sample towards zero.
        const float out = alpha * (prevOut + v - prevIn);
        prevIn = v;
        prevOut = out;
        v = out;
    }
}

void MixInto(Samples& dst, const Samples& src, int offset, float gain) {
    // A negative offset starts the source at 0 with its beginning intact, unlike MixIntoLoop,
    // which wraps it.
    if (offset < 0) offset = 0;
    const size_t end = static_cast<size_t>(offset) + src.size();
    if (dst.size() < end) dst.resize(end, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(offset) + i] += gain * src[i];
}

void MixIntoLoop(Samples& loop, const Samples& src, int offset, float gain) {
    const int n = static_cast<int>(loop.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, hence the second step: offset -30 in
    // a loop of 100 becomes 70.
    int at = ((offset % n) + n) % n;
    for (float v : src) {
        loop[static_cast<size_t>(at)] += gain * v;
        // A source longer than the loop goes round more than once and adds to itself.
        if (++at == n) at = 0;
    }
}

void PadTo(Samples& s, int count) {
    if (count > static_cast<int>(s.size())) s.resize(static_cast<size_t>(count), 0.0f);
}

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const Samples& s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void Normalize(Samples& s, float peak) {
    const float p = Peak(s);
    if (p <= 0) return;
    const float g = peak / p;
    for (float& v : s) v *= g;
}

float LoopFrequency(float frequency, float seconds) {
    if (seconds <= 0) return frequency;
    // At least one cycle, even for very low tones. For example, 441 Hz over 0.25 s is 110.25
    // cycles, rounded to 110, which gives 440 Hz.
    const float cycles = std::max(1.0f, std::round(frequency * seconds));
    return cycles / seconds;
}

// Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
float NoteFrequency(float semitonesFromA4) { return 440.0f * std::exp2(semitonesFromA4 / 12.0f); }

std::shared_ptr<AudioClip> MakeClip(std::string name, Samples samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine::ui::synth
