#include "scenes/SoundPrefab.h"

#include "audio/GameSounds.h"
#include "audio/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "ui/DisplaySettings.h"
#include "ui/SoundManager.h"

namespace scenes {

void PlaceSound() {
    engine::GameObject* go = engine::GameObject::Create("SoundManager");
    go->AddComponent<SoundManager>();
    go->AddComponent<DisplaySettings>();
    // The music is the kept player's, which fades it across scene changes.
    MusicPlayer::Ensure();
    if (!GameSounds::instance) go->AddComponent<GameSounds>()->playMusic = false;
}

}  // namespace scenes
