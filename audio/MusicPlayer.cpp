/*
 * Runs one looping audio source through a small state machine stepped in Update. OnStartLoadScene
 * sets leaving_, which keeps the fade-out going until the scene change is over; level_ is the ramp
 * copied to the volume, and track_ names the loop last chosen. The clip is swapped only while
 * level_ is 0.
 */
#include "audio/MusicPlayer.h"

#include <algorithm>

#include "audio/SoundBank.h"
#include "engine/core/StaticReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "startup/SceneLoader.h"

MusicPlayer* MusicPlayer::instance = nullptr;
static const engine::StaticReset resetStatics("MusicPlayer", [] { MusicPlayer::instance = nullptr; });

MusicPlayer* MusicPlayer::Ensure() {
    if (instance) return instance;
    engine::GameObject* go = engine::GameObject::Create("MusicPlayer");
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<MusicPlayer>();
}

std::string MusicPlayer::TrackFor(const std::string& sceneName) {
    if (sceneName == "MainMenu" || sceneName == "Map_Tutorial") return SoundBank::kMenuMusic;
    if (sceneName == "GameMap" || sceneName == "GameMap_Tutorial") return SoundBank::kMissionMusic;
    if (sceneName == "Title") return SoundBank::kMusic;
    return {};
}

void MusicPlayer::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
    auto* s = engine::GameObject::Create("Music", gameObject())->AddComponent<engine::ui::AudioSource>();
    s->group = engine::ui::AudioGroup::Music;
    s->loop = true;
    s->volume = 0;
    source = s;
    SceneLoader::E_StartLoadScene.Add(this, &MusicPlayer::OnStartLoadScene);
}

void MusicPlayer::OnDestroy() {
    SceneLoader::E_StartLoadScene.Remove(this, &MusicPlayer::OnStartLoadScene);
    if (instance == this) instance = nullptr;
}

void MusicPlayer::OnStartLoadScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    leaving_ = true;
    sceneAtLeave_ = scene ? scene->name() : std::string();
}

void MusicPlayer::Update() {
    if (!source) return;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string sceneName = scene ? scene->name() : std::string();
    // The change is over once another scene is open, or the loader has finished (a reload
    // keeps the name).
    if (leaving_ && ((sceneName != sceneAtLeave_ && !engine::SceneManager::IsLoading()) ||
                     (SceneLoader::instance && !SceneLoader::instance->loading())))
        leaving_ = false;
    const std::string wanted = TrackFor(sceneName);
    // A different wanted track fades the old one out even if no load event came first.
    const bool fadeOut = leaving_ || wanted != track_;

    const float dt = engine::Time::unscaledDeltaTime();
    // With the default times a frame of 0.1 s takes 0.25 off the level or adds 0.125; the floor of
    // 0.001 keeps a fade time of 0 from dividing by zero.
    if (fadeOut)
        level_ = std::max(0.0f, level_ - dt / std::max(fadeOutSeconds, 0.001f));
    else
        level_ = std::min(1.0f, level_ + dt / std::max(fadeInSeconds, 0.001f));

    // The clamp above brings level_ to exactly 0, so the equality test holds. An unchanged track
    // skips the swap, and its clip plays on through the dip. For a scene without music track_
    // becomes empty and nothing plays, yet level_ still climbs, so the next loop waits until it
    // has fallen again.
    if (level_ == 0 && !leaving_ && wanted != track_) {
        source->Stop();
        track_ = wanted;
        source->clip = track_.empty() ? nullptr : SoundBank::Get(track_);
        if (source->clip) source->Play();
    }
    source->volume = level_;
}
