#include "scenes/SoundPrefab.h"

#include "audio/GameSounds.h"
#include "engine/core/GameObject.h"
#include "ui/SoundManager.h"

namespace scenes {

void PlaceSound() {
    engine::GameObject* go = engine::GameObject::Create("SoundManager");
    go->AddComponent<SoundManager>();
    if (!GameSounds::instance) go->AddComponent<GameSounds>();
}

}  // namespace scenes
