/*
 * Tests the audio mixer without a sound device by pulling samples from it by hand and measuring
 * their peak. Sources start voices in the mixer, volumes and group gains scale what comes out, and
 * mixing moves the voices forward, so a clip ends once its samples have been pulled. Group
 * parameters belong to the mixer and outlive a single source, so tests set them back after
 * changing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Audio.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

// Each call consumes the next stretch of playback, so two calls in a row measure different parts
// of a clip.
float Peak(int frames = 2048) {
    std::vector<float> buf(static_cast<size_t>(frames));
    AudioMixer::Mix(buf.data(), frames);
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(AudioMixerTest, ExposedParametersAreDecibelsWithMinus80AsSilence) {
    struct Case {
        // Gain is 10 to the power of dB / 20: -20 gives 0.1 and 6.0206 gives 2. From -80 downwards
        // the expected gain is zero.
        float db, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-200, 0}, {6.0206f, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(AudioMixer::SetFloat("MusicVolume", c.db));
        EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Music), c.gain, 1e-4f) << c.db;
    }
    float db = 0;
    ASSERT_TRUE(AudioMixer::GetFloat("MusicVolume", db));
    // The last value set by the loop is still in place.
    EXPECT_FLOAT_EQ(db, 6.0206f);
    EXPECT_FLOAT_EQ(AudioMixer::GroupGain(AudioGroup::Effects), 1);  // groups are separate
    EXPECT_FALSE(AudioMixer::SetFloat("MasterVolume", 0));
    EXPECT_FALSE(AudioMixer::GetFloat("MasterVolume", db));
    AudioMixer::ResetParameters();
}

using AudioSourceTest = UiTest;

TEST_F(AudioSourceTest, APlayingToneMixesUntilStoppedOrSilenced) {
    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    source->clip = AudioClip::Tone("beep", 440, 1.0f, 0.5f);
    EXPECT_EQ(source->clip->samples.size(), 44100u);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Peak();  // past the attack
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);

    source->volume = 0.5f;
    Engine::Tick(0.01f);  // the source hands its volume to the voice
    EXPECT_NEAR(Peak(), 0.25f, 0.01f);

    AudioMixer::SetFloat("EffectVolume", -80);
    EXPECT_EQ(Peak(), 0);
    EXPECT_TRUE(source->isPlaying());  // silent, still playing
    AudioMixer::SetFloat("EffectVolume", 0);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::PlayingVoices(), 0);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioSourceTest, OneShotsEndAfterTheirClipAndWithTheirSource) {
    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    auto click = AudioClip::Tone("click", 1000, 0.01f);  // 441 samples
    source->PlayOneShot(click);
    source->PlayOneShot(click);
    EXPECT_EQ(AudioMixer::PlayingVoices(), 2);
    // Pulls exactly the 441 samples both clicks have, so both voices are finished afterwards.
    Peak(441);
    EXPECT_FALSE(source->isPlaying());

    auto music = AudioClip::Melody("theme", {440, 0, 660}, 0.1f);
    // Each note takes 0.1 seconds, or 4410 samples at 44100 per second. The frequency 0 stands for
    // a rest, and the index checked below is 100 samples into it.
    EXPECT_EQ(music->samples.size(), 3u * 4410u);
    EXPECT_EQ(music->samples[4410 + 100], 0);  // the rest is silent
    source->clip = music;
    source->Play();
    GameObject::DestroyImmediate(source->gameObject());
    EXPECT_EQ(AudioMixer::PlayingVoices(), 0);
}

}  // namespace
}  // namespace engine::ui::testing
