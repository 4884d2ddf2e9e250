#include "audio/SoundBank.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/KeptFiles.h"
#include "engine/ui/AudioSynth.h"

using namespace engine::ui;
using namespace engine::ui::synth;

namespace {

// The digest of the sources the sounds are made by (set by the build); with it the kept sound
// files of another build's recipes are never taken for this one's.
#ifndef REALMS_SOUND_RECIPE
#define REALMS_SOUND_RECIPE "unversioned"
#endif
constexpr const char* kRecipe = REALMS_SOUND_RECIPE;

// Semitones above D4, the key of the game's music (D Dorian: D E F G A B C).
float D(float semitones) { return NoteFrequency(semitones - 7); }

// A plucked string, lute-like: bright at the strike, mellowing as it rings.
Samples Pluck(float frequency, float seconds, float volume) {
    Samples s = Harmonics(frequency, seconds, volume, {1, 0.5f, 0.25f, 0.12f});
    Decay(s, 0.35f);
    Fade(s, 0.005f, 0.04f);
    return s;
}

Samples Click() {
    Samples s = Noise(0.014f, 1, 7);
    HighPass(s, 1500);
    LowPass(s, 6000);
    MixInto(s, Harmonics(1800, 0.014f, 0.6f, {1}), 0);
    Decay(s, 0.0025f);
    Fade(s, 0.0005f, 0.003f);
    Normalize(s, 0.3f);
    return s;
}

// One blade on another: a bright burst of noise that dies fast and a short metallic ring.
Samples Clash(uint32_t seed, float ring) {
    Samples s = Noise(0.35f, 1, seed);
    HighPass(s, 800);
    LowPass(s, 5000);
    Decay(s, 0.045f);
    Samples metal = Partials(ring, 0.5f, 0.5f, {{1, 1}, {1.47f, 0.7f}, {2.09f, 0.5f}, {2.56f, 0.3f}});
    Decay(metal, 0.1f);
    MixInto(s, metal, 0);
    Samples thump = Harmonics(90, 0.2f, 0.6f, {1, 0.3f});
    Decay(thump, 0.04f);
    MixInto(s, thump, 0);
    Fade(s, 0.001f, 0.03f);
    return s;
}

Samples Battle() {
    Samples s;
    MixInto(s, Clash(11, 1250), 0, 1.0f);
    MixInto(s, Clash(23, 1410), SampleCount(0.16f), 0.7f);
    MixInto(s, Clash(37, 1180), SampleCount(0.38f), 0.85f);
    Normalize(s, 0.6f);
    return s;
}

// A small bell: inharmonic partials that ring out slowly.
Samples Bell(float frequency, float seconds) {
    Samples s = Partials(frequency, seconds, 1, {{1, 1}, {2, 0.6f}, {2.76f, 0.4f}, {5.4f, 0.25f}, {8.93f, 0.1f}});
    Decay(s, 0.4f);
    Fade(s, 0.002f, 0.1f);
    return s;
}

Samples YearEnd() {
    Samples s;
    MixInto(s, Bell(D(19), 1.6f), 0);                     // A5
    MixInto(s, Bell(D(14), 1.6f), SampleCount(0.25f));    // E5
    Normalize(s, 0.5f);
    return s;
}

Samples YearEndBattle() {
    Samples s = Battle();
    MixInto(s, YearEnd(), SampleCount(0.6f));
    Normalize(s, 0.6f);
    return s;
}

// A brass-like voice: many harmonics, a quick swell, held, then released.
Samples Horn(float frequency, float seconds, float volume) {
    Samples s = Harmonics(frequency, seconds, volume, {1, 0.7f, 0.5f, 0.35f, 0.2f, 0.1f});
    Adsr(s, 0.02f, 0.08f, 0.8f, 0.06f);
    return s;
}

Samples Victory() {
    Samples s;
    const float step = 0.16f;
    int at = 0;
    for (float note : {0.0f, 4.0f, 7.0f}) {  // D4 F#4 A4, rising
        MixInto(s, Horn(D(note), step + 0.04f, 1), at);
        at += SampleCount(step);
    }
    MixInto(s, Horn(D(12), 0.45f, 1), at);  // D5
    at += SampleCount(0.45f);
    Samples chord;
    for (float note : {0.0f, 4.0f, 7.0f, 12.0f}) MixInto(chord, Horn(D(note), 1.3f, 0.5f), 0);
    Adsr(chord, 0.03f, 0.3f, 0.7f, 0.5f);
    MixInto(s, chord, at);
    Normalize(s, 0.6f);
    return s;
}

Samples Defeat() {
    Samples s;
    int at = 0;
    const std::pair<float, float> phrase[] = {{7, 0.45f}, {5, 0.45f}, {3, 0.45f}, {0, 1.4f}};  // A G F D
    for (auto [note, seconds] : phrase) {
        Samples n = Harmonics(D(note), seconds + 0.1f, 1, {1, 0.4f, 0.15f});
        Adsr(n, 0.03f, 0.2f, 0.6f, 0.15f);
        MixInto(s, n, at);
        at += SampleCount(seconds);
    }
    Samples drone = Harmonics(D(-12), static_cast<float>(s.size()) / AudioClip::kSampleRate, 0.35f, {1, 0.3f});
    Fade(drone, 0.2f, 0.5f);
    MixInto(s, drone, 0);
    Normalize(s, 0.6f);
    return s;
}

Samples Coin() {
    Samples s;
    Samples first = Harmonics(D(21), 0.09f, 1, {1, 0.3f, 0.1f});  // B5
    Fade(first, 0.002f, 0.01f);
    MixInto(s, first, 0);
    Samples second = Harmonics(D(26), 0.35f, 1, {1, 0.3f, 0.1f});  // E6
    Decay(second, 0.08f);
    Fade(second, 0.002f, 0.02f);
    MixInto(s, second, SampleCount(0.08f));
    Normalize(s, 0.5f);
    return s;
}

// Eight bars of a slow Dorian tune on a plucked string over a drone of D and A. Every note is
// mixed into the loop with its tail wrapping to the start, and the drone completes whole
// cycles over the loop, so the loop is one period of a repeating sound.
Samples Music() {
    constexpr float kBeat = 0.5f;
    constexpr int kBeats = 32;
    const float seconds = kBeat * kBeats;
    Samples loop(static_cast<size_t>(SampleCount(seconds)), 0.0f);

    constexpr float kRest = -100;
    const std::pair<float, float> tune[] = {
        {0, 1}, {7, 1}, {5, 0.5f}, {3, 0.5f}, {2, 1},     // D A G F E
        {0, 1.5f}, {2, 0.5f}, {3, 1}, {5, 1},             // D E F G
        {7, 1}, {10, 1}, {9, 0.5f}, {7, 0.5f}, {5, 1},    // A C B A G
        {7, 3}, {kRest, 1},                               // A
        {12, 1}, {10, 1}, {7, 1}, {5, 1},                 // D C A G
        {3, 1}, {5, 0.5f}, {7, 0.5f}, {2, 2},             // F G A E
        {3, 1}, {2, 1}, {-2, 1}, {2, 1},                  // F E C E
        {0, 3}, {kRest, 1},                               // D
    };
    float beat = 0;
    for (auto [note, beats] : tune) {
        if (note != kRest) MixIntoLoop(loop, Pluck(D(note), beats * kBeat + 0.9f, 1), SampleCount(beat * kBeat), 0.22f);
        beat += beats;
    }

    // The drone breathes four times per loop; its tones fit the loop exactly.
    Samples drone(loop.size(), 0.0f);
    MixInto(drone, Harmonics(LoopFrequency(D(-12), seconds), seconds, 1, {1, 0.3f, 0.15f}), 0, 0.6f);
    MixInto(drone, Harmonics(LoopFrequency(D(-5), seconds), seconds, 1, {1, 0.2f}), 0, 0.4f);
    const double breath = 2.0 * 3.14159265358979 * 4 / static_cast<double>(loop.size());
    for (size_t i = 0; i < drone.size(); ++i)
        drone[i] *= 0.8f + 0.2f * static_cast<float>(std::sin(breath * static_cast<double>(i)));
    MixInto(loop, drone, 0, 0.09f);
    Normalize(loop, 0.22f);
    return loop;
}

// Lays a tune of (semitones above D4, beats) pairs on a loop of `beats` beats, each note mixed
// with its tail wrapping to the start, so the loop repeats without a seam.
template <class Voice>
void LayTune(Samples& loop, const std::vector<std::pair<float, float>>& tune, float beat, float gain, Voice voice) {
    constexpr float kRest = -100;
    float at = 0;
    for (auto [note, beats] : tune) {
        if (note != kRest) MixIntoLoop(loop, voice(D(note), beats * beat), SampleCount(at * beat), gain);
        at += beats;
    }
}

// The menu's air: a lighter tune in the same key, a plucked melody over rolling broken chords
// (D, C, G, A), sixteen bars at an easy walking pace.
Samples MenuMusic() {
    constexpr float kBeat = 0.42f;
    constexpr int kBeats = 64;
    const float seconds = kBeat * kBeats;
    Samples loop(static_cast<size_t>(SampleCount(seconds)), 0.0f);
    constexpr float R = -100;
    const std::vector<std::pair<float, float>> tune = {
        {12, 1}, {14, 1}, {15, 1}, {17, 1}, {19, 2}, {17, 1}, {15, 1},      // D E F G A . G F
        {14, 2}, {10, 1}, {12, 1}, {14, 3}, {R, 1},                          // E C D E
        {7, 1}, {9, 1}, {10, 1}, {12, 1}, {14, 2}, {12, 1}, {10, 1},         // A B C D E . D C
        {9, 2}, {7, 1}, {5, 1}, {7, 3}, {R, 1},                              // B A G A
        {12, 1}, {14, 1}, {15, 1}, {17, 1}, {19, 2}, {22, 1}, {21, 1},       // D E F G A . C B
        {19, 2}, {17, 1}, {15, 1}, {14, 3}, {R, 1},                          // A G F E
        {15, 1}, {14, 1}, {12, 1}, {10, 1}, {9, 2}, {10, 1}, {9, 1},         // F E D C B . C B
        {7, 2}, {9, 1}, {10, 1}, {12, 3}, {R, 1},                            // A B C D
    };
    LayTune(loop, tune, kBeat, 0.22f, [](float f, float s) { return Pluck(f, s + 0.8f, 1); });
    // Broken chords, one bar each, four bars per chord, an octave under the tune.
    const float chords[4][3] = {{0, 7, 12}, {-2, 5, 10}, {-7, 2, 5}, {-5, 2, 7}};  // Dm C G Am
    std::vector<std::pair<float, float>> roll;
    for (int bar = 0; bar < 16; ++bar) {
        const float* c = chords[(bar / 2) % 4];
        for (float n : {c[0], c[1], c[2], c[1]}) roll.push_back({n, 1});
    }
    LayTune(loop, roll, kBeat, 0.09f, [](float f, float s) { return Pluck(f, s + 0.6f, 1); });
    Samples drone(loop.size(), 0.0f);
    MixInto(drone, Harmonics(LoopFrequency(D(-12), seconds), seconds, 1, {1, 0.25f}), 0, 0.5f);
    MixInto(loop, drone, 0, 0.05f);
    Normalize(loop, 0.22f);
    return loop;
}

// One stroke of a low drum: a thud and a breath of noise, both gone in a quarter second.
Samples Drum(float volume, uint32_t seed) {
    Samples s = Harmonics(70, 0.3f, 1, {1, 0.4f});
    Decay(s, 0.06f);
    Samples hiss = Noise(0.3f, 0.5f, seed);
    LowPass(hiss, 900);
    Decay(hiss, 0.03f);
    MixInto(s, hiss, 0);
    Fade(s, 0.002f, 0.05f);
    Normalize(s, volume);
    return s;
}

// The mission's march: a horn tune in D minor over a drum on every beat (the first of each bar
// heavier), eight bars, a little quicker than the menu, for the work of a campaign year.
Samples MissionMusic() {
    constexpr float kBeat = 0.4f;
    constexpr int kBeats = 32;
    const float seconds = kBeat * kBeats;
    Samples loop(static_cast<size_t>(SampleCount(seconds)), 0.0f);
    constexpr float R = -100;
    const std::vector<std::pair<float, float>> tune = {
        {0, 1.5f}, {0, 0.5f}, {5, 1}, {7, 1},           // D D G A
        {8, 1.5f}, {7, 0.5f}, {5, 1}, {3, 1},           // Bb A G F
        {5, 1.5f}, {3, 0.5f}, {2, 1}, {3, 1},           // G F E F
        {0, 3}, {R, 1},                                 // D
        {7, 1.5f}, {7, 0.5f}, {10, 1}, {12, 1},         // A A C D
        {10, 1.5f}, {8, 0.5f}, {7, 1}, {5, 1},          // C Bb A G
        {3, 1}, {5, 1}, {2, 1}, {-3, 1},                // F G E A,
        {0, 3}, {R, 1},                                 // D
    };
    LayTune(loop, tune, kBeat, 0.2f, [](float f, float s) {
        Samples n = Horn(f, s * 0.9f, 1);
        LowPass(n, 2400);
        return n;
    });
    std::vector<std::pair<float, float>> bass;
    for (int bar = 0; bar < 8; ++bar) {
        const float root = (bar % 4 == 1) ? -4 : (bar % 4 == 2) ? -7 : -12;  // D Bb G D
        bass.push_back({root, 2});
        bass.push_back({root + 7, 2});
    }
    LayTune(loop, bass, kBeat, 0.08f, [](float f, float s) { return Pluck(f, s + 0.3f, 1); });
    for (int b = 0; b < kBeats; ++b)
        MixIntoLoop(loop, Drum(1, 41 + static_cast<uint32_t>(b)), SampleCount(b * kBeat), b % 4 == 0 ? 0.14f : 0.07f);
    Normalize(loop, 0.22f);
    return loop;
}

// The samples of a sound kept by an earlier run of this build.
std::optional<Samples> Kept(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<std::string> bytes = engine::kept::Read(folder, name, kRecipe);
    if (!bytes || bytes->size() % sizeof(float) != 0) return std::nullopt;
    Samples samples(bytes->size() / sizeof(float));
    std::memcpy(samples.data(), bytes->data(), bytes->size());
    return samples;
}

using Maker = std::function<Samples()>;
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers = {
        {SoundBank::kClick, Click},     {SoundBank::kBattle, Battle},   {SoundBank::kYearEnd, YearEnd},
        {SoundBank::kYearEndBattle, YearEndBattle}, {SoundBank::kVictory, Victory},
        {SoundBank::kDefeat, Defeat},   {SoundBank::kCoin, Coin},       {SoundBank::kMusic, Music},
        {SoundBank::kMenuMusic, MenuMusic}, {SoundBank::kMissionMusic, MissionMusic},
    };
    return makers;
}

}  // namespace

AudioClipRef SoundBank::Get(const std::string& name) {
    static std::map<std::string, AudioClipRef> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& makers = Makers();
    auto maker = makers.find(name);
    if (maker == makers.end()) return nullptr;
    // Making the music takes longer than a start may: a sound made once is kept in the data
    // folder, under the digest of the code that makes the sounds.
    const std::string& data = engine::Application::persistentDataPath();
    const std::filesystem::path folder = data.empty() ? std::filesystem::path() : std::filesystem::path(data) / "sounds";
    std::optional<Samples> samples;
    if (!folder.empty()) samples = Kept(folder, name);
    if (!samples) {
        samples = maker->second();
        const std::string_view bytes(reinterpret_cast<const char*>(samples->data()), samples->size() * sizeof(float));
        if (!folder.empty() && !engine::kept::Write(folder, name, kRecipe, bytes))
            engine::Debug::LogWarning("[SoundBank] Cannot keep the sound " + name + " in " + folder.string());
    }
    AudioClipRef clip = MakeClip(name, std::move(*samples));
    made.emplace(name, clip);
    return clip;
}

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = {kClick, kBattle, kYearEnd, kYearEndBattle,
                                                   kVictory, kDefeat, kCoin, kMusic,
                                                   kMenuMusic, kMissionMusic};
    return names;
}

bool SoundBank::IsMusic(const std::string& name) {
    return name == kMusic || name == kMenuMusic || name == kMissionMusic;
}
