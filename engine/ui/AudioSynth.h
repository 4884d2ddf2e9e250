#pragma once
// Building blocks for generated sounds: noise, partial-rich tones, envelopes, filters and
// mixing, on plain mono sample buffers at AudioClip::kSampleRate. A game composes its own
// clips from these; nothing here knows what a sound is for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Audio.h"

namespace engine::ui::synth {

using Samples = std::vector<float>;

// Seconds to a whole number of samples (never negative).
int SampleCount(float seconds);

// White noise in -volume..volume; the same seed gives the same noise.
Samples Noise(float seconds, float volume, uint32_t seed = 1);

// A sum of sine partials: `partials[k]` is the level of harmonic k+1 (1, 2, 3... times the
// frequency), scaled so the partials together peak at `volume`. No envelope: shape it after.
Samples Harmonics(float frequency, float seconds, float volume, const std::vector<float>& partials);

// Like Harmonics, for inharmonic sounds (bells, metal): each partial is (ratio, level).
struct Partial {
    float ratio;
    float level;
};
Samples Partials(float frequency, float seconds, float volume, const std::vector<Partial>& partials);

// A chord: one Harmonics tone per frequency, the whole scaled to peak near `volume`.
Samples Chord(const std::vector<float>& frequencies, float seconds, float volume,
              const std::vector<float>& partials = {1});

// Linear fade in over `attack` seconds and fade out over `release` seconds: no click at
// either end.
void Fade(Samples& s, float attack, float release);
// Exponential decay that halves the level every `halfLife` seconds (a struck or plucked sound).
void Decay(Samples& s, float halfLife);
// Attack, decay to a sustain level, hold, release: the classic shape for held notes.
void Adsr(Samples& s, float attack, float decay, float sustain, float release);

// One-pole low-pass at `cutoff` Hz: softens noise and bright tones.
void LowPass(Samples& s, float cutoff);
// One-pole high-pass at `cutoff` Hz: thins noise into a hiss or a click.
void HighPass(Samples& s, float cutoff);

// Adds `src` times `gain` into `dst` from sample `offset` on, growing `dst` as needed.
void MixInto(Samples& dst, const Samples& src, int offset, float gain = 1);
// The same into a loop: samples past the end wrap to the start, so a tail that rings over
// the loop's end is heard at its beginning and the loop joins without a seam.
void MixIntoLoop(Samples& loop, const Samples& src, int offset, float gain = 1);
// Appends silence until `s` holds `count` samples (a rest, or a tail for a decay).
void PadTo(Samples& s, int count);

float Peak(const Samples& s);
float Rms(const Samples& s);
// Scales `s` so its peak is `peak` (silence stays silence).
void Normalize(Samples& s, float peak);

// A frequency nudged so that it fits a whole number of cycles into `seconds`: a tone at the
// returned frequency loops over that length without a jump.
float LoopFrequency(float frequency, float seconds);

// The frequency of a note `semitones` away from A4 (440 Hz).
float NoteFrequency(float semitonesFromA4);

std::shared_ptr<AudioClip> MakeClip(std::string name, Samples samples);

}  // namespace engine::ui::synth
