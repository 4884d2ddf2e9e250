// "MainMenu": the mission map and the menu screens.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/Placeholder.h"
#include "scenes/Scenes.h"
#include "scenes/SoundPrefab.h"

namespace scenes {

void BuildMainMenu(engine::Scene&) {
    BuildPlaceholder("Realms", "Main menu");
    PlaceSound();
}

}  // namespace scenes
