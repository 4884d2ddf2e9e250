// The game's sound: the settings switches on the mixer, the click of every tap, the sounds of
// the year end and the mission's end, and the levels and seams of the generated clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/GameSounds.h"
#include "audio/SoundBank.h"
#include "engine/ui/AudioSynth.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/SettingController.h"
#include "ui/SoundManager.h"

namespace {

using engine::GameObject;
using engine::ui::AudioMixer;
using engine::ui::EventSystem;

float Db(const char* param) {
    float db = 1234;
    EXPECT_TRUE(AudioMixer::GetFloat(param, db));
    return db;
}

// Takes a block straight from the mixer, one float per frame. To compare it with a clip, that clip
// has to be the one voice playing, at 0 dB.
std::vector<float> Mixed(int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    AudioMixer::Mix(out.data(), frames);
    return out;
}

float PeakOf(const std::vector<float>& s) { return engine::ui::synth::Peak(s); }

// The first `frames` samples of a clip, as the mixer gives them at full volume.
std::vector<float> Head(const char* name, int frames) {
    // The name has to be one the bank knows, since Get returns null for others. A clip shorter
    // than `frames` comes back whole and then cannot equal a Mixed block, whose size is always
    // `frames`.
    const auto& s = SoundBank::Get(name)->samples;
    return {s.begin(), s.begin() + std::min<size_t>(s.size(), static_cast<size_t>(frames))};
}

// --- the settings switches -------------------------------------------------------------

class SoundSettings : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The settings are shared by the whole process and the tests write to them, so a copy is
        // kept here and put back in TearDown; without it one test's switches would carry over into
        // the next.
        saved = SettingsSO::Shared();
    }
    void TearDown() override {
        SettingsSO::Shared() = saved;
        UiTest::TearDown();
    }
    SettingsSO saved;
};

TEST_F(SoundSettings, WakingAppliesTheAssetAndTheSwitchesActAtOnce) {
    struct Case {
        bool music, effect;
        float musicDb, effectDb;
    } cases[] = {{true, true, 0, 0}, {false, true, -80, 0}, {true, false, 0, -80}, {false, false, -80, -80}};
    for (const Case& c : cases) {
        AudioMixer::ResetParameters();
        // Leaves a wrong level behind where it can. In the case {false, true} EffectVolume starts
        // at -80 and has to come back as 0, so waking must write the level of a group that is on,
        // not only mute one that is off.
        if (!c.music || !c.effect) AudioMixer::SetFloat(c.music ? "MusicVolume" : "EffectVolume", -80);  // stale
        SettingsSO::Shared().music = c.music;
        SettingsSO::Shared().effect = c.effect;
        GameObject* go = GameObject::Create("SoundManager");
        go->AddComponent<SoundManager>();
        EXPECT_EQ(Db("MusicVolume"), c.musicDb) << c.music << c.effect;
        EXPECT_EQ(Db("EffectVolume"), c.effectDb) << c.music << c.effect;
        GameObject::DestroyImmediate(go);
    }

    // The last case left both switches off, so both groups start this part at -80. That is why
    // EffectVolume is still expected at -80 after the music alone is switched.
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    settings->music(false);
    EXPECT_EQ(Db("MusicVolume"), -80);
    EXPECT_EQ(Db("EffectVolume"), -80) << "the other switch is untouched";
    EXPECT_FALSE(SettingsSO::Shared().music);
    settings->music(true);
    EXPECT_EQ(Db("MusicVolume"), 0);
    settings->effect(true);
    EXPECT_EQ(Db("EffectVolume"), 0);
    settings->effect(false);
    EXPECT_EQ(Db("EffectVolume"), -80);
    EXPECT_EQ(Db("MusicVolume"), 0);
}

TEST_F(SoundSettings, TheVolumeSlidersSetTheLevelOfAGroupThatIsOn) {
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    settings->music(true);
    settings->musicVolume(0.5f);
    // A volume becomes decibels as 20 * log10(volume): 0.5 gives -6.02 and 0.25, further down,
    // gives -12.04.
    EXPECT_NEAR(Db("MusicVolume"), -6.02f, 0.01f);
    EXPECT_EQ(Db("EffectVolume"), 0) << "the other group keeps its level";
    settings->music(false);
    EXPECT_EQ(Db("MusicVolume"), -80) << "off is silence, whatever the volume";
    // A volume set while the group is off still has to be remembered: switching the music on
    // afterwards must give the level for 0.25, not the one for 0.5.
    settings->musicVolume(0.25f);
    EXPECT_EQ(Db("MusicVolume"), -80) << "moving the slider does not turn the music on";
    settings->music(true);
    EXPECT_NEAR(Db("MusicVolume"), -12.04f, 0.01f);
    // Zero has no finite logarithm, so the bottom of the slider has to land on the same -80 as a
    // switched-off group.
    settings->effectVolume(0.0f);
    EXPECT_EQ(Db("EffectVolume"), -80);
    settings->musicVolume(1.0f);
    settings->effectVolume(1.0f);
}

// --- a click on every tap ---------------------------------------------------------------

TEST_F(SoundSettings, EveryTapOnAControlClicksThroughTheEffectsGroup) {
    SettingsSO::Shared().music = SettingsSO::Shared().effect = true;
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    GameObject* sound = GameObject::Create("SoundManager");
    sound->AddComponent<SoundManager>();
    auto* sounds = sound->AddComponent<GameSounds>();
    // Has to be cleared before the first Frame, after which the music would be playing: its voice
    // would add to the counts below and spoil the exact comparison with the click.
    sounds->playMusic = false;
    Frame();

    GameObject* button = ImageBox(canvasObject, "Button", 100, 100, 300, 120)->gameObject();
    int clicked = 0;
    button->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicked; });
    GameObject* toggle = ImageBox(canvasObject, "Toggle", 100, 400, 300, 120)->gameObject();
    toggle->AddComponent<engine::ui::Toggle>();

    EventSystem::Tap(button);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(AudioMixer::PlayingVoices(), 1);
    EXPECT_TRUE(sounds->effects->isPlaying());
    EXPECT_EQ(sounds->effects->group, engine::ui::AudioGroup::Effects);
    // Exact equality of floats holds only if the click starts at its first sample in this very
    // block, with no change of gain and no other voice mixed in.
    EXPECT_EQ(Mixed(256), Head(SoundBank::kClick, 256)) << "the click is what plays";
    AudioMixer::StopAll();

    EventSystem::Tap(toggle);
    EXPECT_EQ(AudioMixer::PlayingVoices(), 1) << "a toggle clicks too";
    AudioMixer::StopAll();

    // Click is called here without EventSystem::Tap, so the sound has to hang on the tap and not
    // on the button's own click.
    button->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(AudioMixer::PlayingVoices(), 0) << "a click from code (the bot player) is silent";
    button->GetComponent<engine::ui::Button>()->interactable = false;
    EventSystem::Tap(button);
    EXPECT_EQ(AudioMixer::PlayingVoices(), 0) << "a dead button does not click";
    button->GetComponent<engine::ui::Button>()->interactable = true;

    settings->effect(false);
    EventSystem::Tap(button);
    EXPECT_EQ(AudioMixer::PlayingVoices(), 1) << "still playing, silenced by the mixer";
    // A level of -80 dB taken as a plain gain would be 0.0001 and leave a faint signal; a peak of
    // exactly 0 requires the mixer to treat it as full silence.
    EXPECT_EQ(PeakOf(Mixed(2048)), 0);
    AudioMixer::StopAll();

    settings->effect(true);
    EventSystem::Tap(button);
    EXPECT_GT(PeakOf(Mixed(2048)), 0.1f);
}

TEST_F(SoundSettings, TheMusicLoopsOnTheMusicGroupAndItsSwitchSilencesIt) {
    SettingsSO::Shared().music = SettingsSO::Shared().effect = true;
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    GameObject* sound = GameObject::Create("SoundManager");
    sound->AddComponent<SoundManager>();
    auto* sounds = sound->AddComponent<GameSounds>();
    Frame();
    ASSERT_TRUE(sounds->music->isPlaying());
    EXPECT_EQ(sounds->music->group, engine::ui::AudioGroup::Music);
    EXPECT_TRUE(sounds->music->loop);
    EXPECT_GT(PeakOf(Mixed(44100)), 0.01f);
    settings->music(false);
    EXPECT_EQ(PeakOf(Mixed(4096)), 0);
    sounds->PlayEffect(SoundBank::kCoin);
    EXPECT_GT(PeakOf(Mixed(4096)), 0.1f) << "effects still sound with the music off";
}

// --- year end and mission end ------------------------------------------------------------

class SoundsOfTheCampaign : public campaign_test::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        AudioMixer::StopAll();
        AudioMixer::ResetParameters();
        // Before the battles are wired, as the scenes place it.
        sounds = Make<GameSounds>("SoundManager");
        sounds->playMusic = false;
        MakeCore();
        MakeAi(1);
        MakeAi(2);
        // The field belongs to owner 0, the player, and each home is linked to it, so an army of
        // any owner is one march away. No army stands in it until a case puts one there.
        field = MakeRegion(1, 0, 10);
        for (int owner = 0; owner < 3; ++owner) {
            homes[owner] = MakeRegion(10 + owner, owner, 10);
            Link(homes[owner], field);
        }
        Frame();
    }
    void TearDown() override {
        AudioMixer::StopAll();
        CampaignTest::TearDown();
    }
    // Gives the owner a new army of 10 at home and orders it to the field. A failed ASSERT leaves
    // only this helper, so the calling case runs on.
    void March(int owner) {
        Army* a = Place(homes[owner], homes[owner]->GetFreeArmyPoint(), owner, 10);
        ASSERT_TRUE(a->SetTargetRegion(field));
    }
    GameSounds* sounds = nullptr;
    Region* field = nullptr;
    Region* homes[3] = {};
};

TEST_F(SoundsOfTheCampaign, TheYearEndChimesAfterTheClashOfABattle) {
    struct Case {
        const char* name;
        int defender;                // owner of the field's defender, -1 for none
        std::vector<int> marchers;   // owners ordered into the field
        const char* sound;
    } cases[] = {
        {"a quiet year", -1, {}, SoundBank::kYearEnd},
        {"reinforcing an own region", 0, {0}, SoundBank::kYearEnd},
        {"marching into an empty region", -1, {1}, SoundBank::kYearEnd},
        {"a rival assaults the player", 0, {1}, SoundBank::kYearEndBattle},
        {"two rivals meet on open ground", -1, {1, 2}, SoundBank::kYearEndBattle},
        {"the player and a rival march in together", -1, {0, 2}, SoundBank::kYearEndBattle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field. An army left over from the case before could turn a quiet
        // year into a battle, so slots 1 to 3 are emptied; nothing else about the field is reset
        // here.
        for (int slot = 1; slot <= 3; ++slot)
            if (Army* a = field->GetArmy(slot)) engine::GameObject::DestroyImmediate(a->gameObject());
        if (c.defender >= 0) Place(field, 1, c.defender, 10);
        for (int owner : c.marchers) March(owner);
        // Stopped after the orders and before EndYear, so the voice counted below was started by
        // the year's end itself, before another Frame has run.
        AudioMixer::StopAll();
        progress->EndYear();
        // One voice even after a battle: clash and chime have to come from one clip, not from two
        // played together.
        EXPECT_EQ(AudioMixer::PlayingVoices(), 1);
        EXPECT_EQ(Mixed(4096), Head(c.sound, 4096));
        Frame();
    }
}

TEST_F(SoundsOfTheCampaign, TheMissionsEndReplacesTheChimeWithItsOwnSound) {
    struct Case {
        engine::Event<>* event;
        const char* sound;
    } cases[] = {{&MissionController::E_MissionSuccess, SoundBank::kVictory},
                 {&MissionController::E_MissionFailed, SoundBank::kDefeat}};
    for (const Case& c : cases) {
        AudioMixer::StopAll();
        // A chime is already sounding when the mission ends, so a single voice afterwards means it
        // was cut off and not mixed with the new sound.
        sounds->PlayEffect(SoundBank::kYearEnd);
        c.event->Invoke();
        EXPECT_EQ(AudioMixer::PlayingVoices(), 1) << c.sound;
        EXPECT_EQ(Mixed(4096), Head(c.sound, 4096)) << c.sound;
    }
    AudioMixer::StopAll();
    sounds->PlayEffect("NoSuchSound");
    EXPECT_EQ(AudioMixer::PlayingVoices(), 0);
    EXPECT_TRUE(Logged("[GameSounds] No sound named NoSuchSound"));
}

// --- the clips themselves -------------------------------------------------------------

TEST(SoundBankTest, EveryClipIsAudibleAndTheMusicUnderAnyEffectNeverClips) {
    float loudestEffect = 0;
    for (const std::string& name : SoundBank::Names()) {
        auto clip = SoundBank::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        const float peak = engine::ui::synth::Peak(clip->samples);
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LT(peak, 0.9f) << name;
        EXPECT_LT(std::fabs(clip->samples.front()), 0.02f) << name << " starts without a click";
        // The music is exempt from a quiet last sample because it loops: its end runs into its
        // start, which the next test checks.
        if (!SoundBank::IsMusic(name)) {
            EXPECT_LT(std::fabs(clip->samples.back()), 0.01f) << name << " ends without a click";
            EXPECT_LT(clip->length(), 4.0f) << name;
            loudestEffect = std::max(loudestEffect, peak);
        }
    }
    const float music = engine::ui::synth::Peak(SoundBank::Get(SoundBank::kMusic)->samples);
    EXPECT_LT(music, loudestEffect);
    // Two signals added together never exceed the sum of their peaks: music at 0.2 under an effect
    // at 0.6 stays within 0.8. The bound covers one effect at a time.
    EXPECT_LT(music + loudestEffect, 0.9f);
    EXPECT_EQ(SoundBank::Get("Nothing"), nullptr);
    EXPECT_EQ(SoundBank::Get(SoundBank::kClick), SoundBank::Get(SoundBank::kClick)) << "made once";
}

TEST(SoundBankTest, TheMusicLoopJoinsItsEndToItsStartWithoutAJump) {
    const auto& s = SoundBank::Get(SoundBank::kMusic)->samples;
    ASSERT_GT(s.size(), 44100u * 8) << "a few bars, not a jingle";
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    const float seam = std::fabs(s.front() - s.back());
    EXPECT_LE(seam, largestStep);
    // The step over the seam matches the steps around it, as one more sample of a smooth wave.
    const float before = s[s.size() - 1] - s[s.size() - 2];
    const float across = s[0] - s[s.size() - 1];
    // Signed steps are compared, so a sharp reversal of slope fails too: a last step of +0.008
    // followed by -0.008 over the seam is off by 0.016.
    EXPECT_NEAR(across, before, 0.01f);
}

}  // namespace
