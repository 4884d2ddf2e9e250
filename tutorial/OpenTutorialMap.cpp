/*
 * Loads the scene named by mapName through the SceneLoader, or logs an error without one.
 */
#include "tutorial/OpenTutorialMap.h"

#include "engine/core/Debug.h"
#include "startup/SceneLoader.h"

void OpenTutorialMap::OpenMap() {
    if (!SceneLoader::instance) {
        engine::Debug::LogError("[OpenTutorialMap] SceneLoader not set!!! " + mapName + " not opened");
        return;
    }
    SceneLoader::instance->LoadScene(mapName);
}
