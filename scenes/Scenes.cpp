/*
 * Ties each scene name to its builder; a new scene needs a row here before the SceneManager can
 * find it by name.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register("Title", BuildTitle);
    engine::SceneManager::Register("MainMenu", BuildMainMenu);
    engine::SceneManager::Register("Map_Tutorial", BuildMapTutorial);
    engine::SceneManager::Register("GameMap", BuildGameMap);
    engine::SceneManager::Register("GameMap_Tutorial", BuildGameMapTutorial);
}

}  // namespace scenes
